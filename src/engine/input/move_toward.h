#pragma once

#include <algorithm>

namespace eng {

// Steps value toward target by at most step, never past it: how key-driven axes ease.
inline float moveToward(float value, float target, float step) {
  return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace eng
