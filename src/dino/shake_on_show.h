#pragma once
// On an explosion effect: each time it is shown, the view jolts by `Strength`, less the farther
// the blast is from the dinosaur, none beyond `Reach`; and the blast is noted as what may have
// hurt the dinosaur just now.

#include "engine/core/behaviour.h"

class ShakeOnShow : public eng::Behaviour {
 public:
  float Strength = 0.6f;
  float Reach = 90;  // units from the dinosaur

  static void describe(eng::ClassInfo<ShakeOnShow>& c);

  void onShown() override;
};
