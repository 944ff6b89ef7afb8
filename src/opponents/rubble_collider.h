#pragma once
// Shown with a statue's blast: the statue's box shrinks to the heap of rubble it leaves, so the
// wreck no longer stands in the way of fire or feet.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class RubbleCollider : public eng::Behaviour {
 public:
  eng::vec3 RubbleCentre{0, 0.5f, 0};
  eng::vec3 RubbleSize{5, 1, 3};

  static void describe(eng::ClassInfo<RubbleCollider>& c);

  void onShown() override;
};
