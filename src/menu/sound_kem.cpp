/*
 * Each change goes through apply, which keeps the shared flag, the label and the listener's volume
 * in step.
 */
#include "menu/sound_kem.h"

#include "engine/audio/audio_system.h"
#include "engine/ui/text.h"

void Sound_Kem::describe(eng::ClassInfo<Sound_Kem>& c) {
  c.name("Sound_Kem")
      .call("BtnClick", &Sound_Kem::BtnClick)
      .field("mytxt", &Sound_Kem::mytxt)
      .staticField("Sound", &Sound);
}

void Sound_Kem::onFirstFrame() {
  // With the flag already on, the label and volume are left alone.
  if (!Sound) apply(true);
}

void Sound_Kem::BtnClick() {
  apply(!Sound);
}

void Sound_Kem::apply(bool on) {
  Sound = on;
  mytxt->setText(on ? "Sound on" : "Sound off");
  eng::AudioListener::setVolume(on ? 1.0f : 0.0f);
}
