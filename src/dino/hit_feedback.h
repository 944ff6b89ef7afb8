#pragma once
// The weight of the dinosaur's hits. Every scored hit (the score pop-up passes each one on)
// shakes the view, holds the game nearly still for a few frames and throws dust and chips where
// it landed, all in proportion to the points: a fence only puffs, a tanker jolts the screen.
// Blasts shake the view through Shake. A run of hits in quick succession, a combo, makes the
// dinosaur bark. One per game scene, published as `myScript`.
//
// The hold slows time rather than stopping it, and lets go of the time scale only when it is
// still the one it set, so a pause pressed meanwhile is never undone.

#include <cstddef>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

class DinoSoundController;

class HitFeedback : public eng::Behaviour {
 public:
  static inline eng::Static<eng::Ref<HitFeedback>> myScript;

  std::vector<eng::Ref<eng::GameObject>> Dust;  // hidden burst effects, used in turn
  float ShakePerPoint = 0.01f;                  // a 60-point hit shakes at 0.6
  int PointsPerHeldFrame = 20;                  // hits below this are not held at all
  int MostHeldFrames = 5;
  float HeldScale = 0.05f;  // the time scale while a hit is held
  eng::Ref<DinoSoundController> Bark;
  int ComboHits = 6;          // scored hits that make a combo ...
  float ComboSeconds = 2.5f;  // ... each within this long of the one before

  static void describe(eng::ClassInfo<HitFeedback>& c);

  void onCreate() override;
  void onFrame() override;
  void onDestroyed() override;

  // A hit worth `points` at `where`.
  void Hit(int points, eng::vec3 where);
  // A jolt of the main camera, 0..1.
  void Shake(float strength);

  // Frames still to hold; 0 when time runs freely.
  int heldFrames() const { return holding_ ? held_ : 0; }
  int combo() const { return combo_; }

 private:
  void hold(int frames);
  void letGo();
  void puff(eng::vec3 where);
  void countCombo();

  bool holding_ = false;
  int held_ = 0;
  std::size_t nextDust_ = 0;
  int combo_ = 0;
  double lastHitAt_ = -1e9;
};
