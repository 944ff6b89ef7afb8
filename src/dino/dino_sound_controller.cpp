/*
 * Plays the dinosaur's bark when the scene or HitFeedback's combo count calls for it; `barkSnd`
 * must be set.
 */
#include "dino/dino_sound_controller.h"

#include "engine/audio/audio_source.h"

void DinoSoundController::describe(eng::ClassInfo<DinoSoundController>& c) {
  c.name("DinoSoundController")
      .call("barkSound", &DinoSoundController::barkSound)
      .field("barkSnd", &DinoSoundController::barkSnd);
}

void DinoSoundController::barkSound() {
  barkSnd->play();
}
