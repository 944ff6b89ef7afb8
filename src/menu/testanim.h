#pragma once
// Two seconds after it starts, sets the "WalkNew" trigger of its object's state machine.

#include "engine/core/behaviour.h"

class Testanim : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<Testanim>& c);

  void onFirstFrame() override;
  void changeAnim();
};
