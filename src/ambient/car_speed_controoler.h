#pragma once
// Gives an animated vehicle a random playback speed when a scene event asks, so a row of
// identical vehicles does not move in step.

#include "engine/core/behaviour.h"

class CarSpeedControoler : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<CarSpeedControoler>& c);

  void onFirstFrame() override {}
  // The object's animation state machine plays at a random speed from 0.5 to 1.5.
  void ChangeSpeed();
};
