#pragma once

#include <cmath>
#include <numbers>

namespace content {

// A sine over `period` seconds, shifted by `phase` periods: the swing of a looping clip's joint.
inline float wave(float t, float period, float phase) {
  return std::sin(2 * std::numbers::pi_v<float> * (t / period + phase));
}

}  // namespace content
