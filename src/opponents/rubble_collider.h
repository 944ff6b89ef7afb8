#pragma once
// Shown with the blast of a tank, statue or gunship: its box shrinks to a low slab under the
// wreck it leaves, so the giant steps over the wreck and fire flies over it, while the wreck
// still rests on the ground.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class RubbleCollider : public eng::Behaviour {
 public:
  eng::vec3 RubbleCentre{0, 0.1f, 0};
  eng::vec3 RubbleSize{5, 0.2f, 3};

  static void describe(eng::ClassInfo<RubbleCollider>& c);

  void onShown() override;
};
