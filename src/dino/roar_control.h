#pragma once
// The roar: R on the keyboard, the gamepad's north button ("Fire2") or the on-screen roar
// button (bound to Roar) make the dinosaur bark through its DinoSoundController, with a jolt
// of the view. A short rest between roars keeps mashing from stuttering the sound.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class DinoSoundController;

class RoarControl : public eng::Behaviour {
 public:
  eng::Ref<DinoSoundController> _sound;
  float Rest = 1.0f;  // seconds between roars
  float Jolt = 0.3f;

  static void describe(eng::ClassInfo<RoarControl>& c);

  void onFrame() override;
  void Roar();

  int roars() const { return roars_; }

 private:
  double lastRoar_ = -1e9;
  int roars_ = 0;
};
