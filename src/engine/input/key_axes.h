#pragma once
// "Horizontal" and "Vertical" from the arrow keys (and W A S D), smoothed as a standard input
// manager does: a held key pushes the axis toward ±1, release lets it fall back to 0, and the
// opposite key snaps it through 0 first. Both rates are quick, so a key reaches full travel in
// a tenth of a second.

#include "engine/input/axis_sources.h"

namespace eng {

class KeyState;

class KeyAxes {
 public:
  static constexpr float kSensitivity = 10.0f;  // units per second toward a held key
  static constexpr float kGravity = 10.0f;      // units per second back to 0

  void update(const KeyState& keys, float dt, AxisSources& axes);
  void reset() { horizontal_ = vertical_ = 0; }

 private:
  float horizontal_ = 0;
  float vertical_ = 0;
};

}  // namespace eng
