/*
 * Spreads one scored hit over the camera, the clock, a pool of bursts and a combo count. Only the
 * slow-down outlives the call: hold sets the world's time scale, onFrame counts the frames down,
 * and letGo restores the scale to 1.
 */
#include "dino/hit_feedback.h"

#include <algorithm>

#include "dino/dino_sound_controller.h"
#include "dino/prop_effects.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/scene/camera.h"

void HitFeedback::describe(eng::ClassInfo<HitFeedback>& c) {
  c.name("HitFeedback")
      .call("Shake", &HitFeedback::Shake)
      .field("ShakePerPoint", &HitFeedback::ShakePerPoint)
      .field("PointsPerHeldFrame", &HitFeedback::PointsPerHeldFrame)
      .field("MostHeldFrames", &HitFeedback::MostHeldFrames)
      .field("HeldScale", &HitFeedback::HeldScale)
      .field("Bark", &HitFeedback::Bark)
      .field("ComboHits", &HitFeedback::ComboHits)
      .field("ComboSeconds", &HitFeedback::ComboSeconds)
      .instance("myScript", &myScript);
}

void HitFeedback::onCreate() {
  myScript = *this;
}

void HitFeedback::Hit(int points, eng::vec3 where) {
  if (points <= 0) return;
  Shake(static_cast<float>(points) * ShakePerPoint);
  // Whole-number division: with the defaults 19 points give 0 frames, 60 give 3, and 200 give 10,
  // capped at 5. A setting of 0 turns holding off instead of dividing by it.
  if (PointsPerHeldFrame > 0) hold(std::min(points / PointsPerHeldFrame, MostHeldFrames));
  puff(where);
  countCombo();
}

void HitFeedback::countCombo() {
  const double now = eng::timeOf(world()).time();
  combo_ = now - lastHitAt_ <= ComboSeconds ? combo_ + 1 : 1;
  lastHitAt_ = now;
  if (combo_ < ComboHits) return;
  // Starting over means the next bark needs a full new run: with ComboHits at 6, hits 6 and 12 of
  // an unbroken run bark.
  combo_ = 0;
  if (DinoSoundController* bark = Bark.get()) bark->barkSound();
}

void HitFeedback::Shake(float strength) {
  if (eng::Camera* camera = eng::mainCamera(world())) camera->shake(strength);
}

void HitFeedback::hold(int frames) {
  if (frames <= 0) return;
  eng::Time& time = eng::timeOf(world());
  if (holding_) {
    // Overlapping holds keep the longer count, not the sum: 2 frames left and a new 5 make 5.
    held_ = std::max(held_, frames);
    return;
  }
  if (time.scale() != 1) return;  // paused, or slowed by something else
  time.setScale(HeldScale);
  holding_ = true;
  held_ = frames;
}

void HitFeedback::onFrame() {
  if (!holding_) return;
  if (eng::timeOf(world()).scale() != HeldScale) {
    holding_ = false;  // someone else set the clock meanwhile: theirs now
    return;
  }
  if (--held_ <= 0) letGo();
}

void HitFeedback::letGo() {
  if (holding_ && eng::timeOf(world()).scale() == HeldScale) eng::timeOf(world()).setScale(1);
  holding_ = false;
  held_ = 0;
}

void HitFeedback::onDestroyed() {
  // Destroyed mid-hold, no later onFrame would restore the time scale.
  letGo();
}

void HitFeedback::puff(eng::vec3 where) {
  if (Dust.empty()) return;
  // An empty slot still uses up its turn, so that hit raises no dust.
  eng::GameObject* dust = Dust[nextDust_++ % Dust.size()].get();
  if (!dust) return;
  dust->setActive(false);
  dust->transform().setPosition(where);
  props::showEffect(*dust);
}
