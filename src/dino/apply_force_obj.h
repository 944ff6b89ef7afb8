#pragma once
// A debris piece inside a wrecked variant: thrown spinning into the air the first time the
// piece is shown (when the contact table swaps the intact prop for its wreck).

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"

class ApplyForce_obj : public eng::Behaviour {
 public:
  eng::Ref<eng::Rigidbody> obj;

  static void describe(eng::ClassInfo<ApplyForce_obj>& c);

  void onFirstFrame() override;
};
