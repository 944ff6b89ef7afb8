#pragma once
// Civilians see the dinosaur coming: within `fearDistance` one screams and runs (its state
// machine's "Pace" goes to 2), and a wanderer also takes off at running speed to a point on its
// own areas away from the dinosaur. Once the dinosaur is `calmDistance` away it settles back
// to its own pace. Checked a few times a second, spread over the frames.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class CivilianPanic : public eng::Behaviour {
 public:
  static constexpr float kPeriod = 1.0f / 6;
  static constexpr float kRunSpeed = 5;
  static constexpr float kFleeDistance = 25;

  eng::Ref<eng::GameObject> dinos;  // when unset: the dinosaur's body, found on the first frame
  float fearDistance = 22;
  float calmDistance = 45;
  int calmPace = 1;  // the Pace it returns to: 0 standing, 1 walking

  static void describe(eng::ClassInfo<CivilianPanic>& c);

  void onFirstFrame() override;
  void LookAround();

  bool panicking() const { return panicking_; }

 private:
  void panic();
  void calmDown();
  void fleeOnFoot();

  bool panicking_ = false;
  float walkSpeed_ = 0;
};
