/*
 * Polls the key and the virtual button each frame and sends both through Roar, so every route
 * shares one rest timer.
 */
#include "dino/roar_control.h"

#include "dino/dino_sound_controller.h"
#include "dino/hit_feedback.h"
#include "engine/core/current_world.h"
#include "engine/input/input.h"

void RoarControl::describe(eng::ClassInfo<RoarControl>& c) {
  c.name("RoarControl")
      .call("Roar", &RoarControl::Roar)
      .field("_sound", &RoarControl::_sound)
      .field("Rest", &RoarControl::Rest)
      .field("Jolt", &RoarControl::Jolt);
}

void RoarControl::onFrame() {
  const eng::Input& in = eng::input();
  if (in.keyDown(eng::Key::R) || in.virtualButtonDown("Fire2")) Roar();
}

void RoarControl::Roar() {
  const double now = eng::time().unscaledTime();
  // With Rest at 1, a roar at 10.0 blocks one at 10.5; the blocked one does not extend the rest.
  if (now - lastRoar_ < Rest) return;
  lastRoar_ = now;
  ++roars_;
  _sound->barkSound();
  if (HitFeedback* feedback = HitFeedback::myScript.get()) feedback->Shake(Jolt);
}
