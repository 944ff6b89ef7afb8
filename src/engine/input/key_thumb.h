#pragma once
// W, A, S and D as a thumb on the movement stick, so that a keyboard player steers as a finger
// does: W pushes the thumb up to a walk, Shift with it all the way to a run, S pulls it back,
// A and D push it to the side to turn. Like a thumb it travels rather than jumps, and the stick
// keeps it within its round rim. The arrow keys are keys of their own and never move it.

#include "engine/core/math.h"

namespace eng {

class KeyState;

class KeyThumb {
 public:
  static constexpr float kWalkPush = 0.5f;  // W alone: inside the walk band of the stick
  static constexpr float kRunPush = 1.0f;   // W with Shift
  static constexpr float kBackPull = 0.5f;  // S
  static constexpr float kTravel = 8.0f;    // stick units per second the thumb moves

  void update(const KeyState& keys, float dt);
  vec2 value() const { return value_; }
  void reset() { value_ = vec2(0); }

 private:
  vec2 value_{0};
};

}  // namespace eng
