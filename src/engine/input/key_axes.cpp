/*
 * Eases two axis values toward the held arrow or letter keys and publishes both on every update,
 * including while they fall back to 0.
 */
#include "engine/input/key_axes.h"

#include "engine/input/key_state.h"
#include "engine/input/move_toward.h"

namespace eng {
namespace {

float step(float value, bool positive, bool negative, float dt) {
  // Opposite keys held together cancel to 0, so the axis eases back as if both were released.
  const float target = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
  if (target == 0) return moveToward(value, 0, KeyAxes::kGravity * dt);
  // For example, at 0.6 with left now held and dt 0.02, the value goes to 0 and then to -0.2.
  if (value * target < 0) value = 0;  // snap: reversing starts from the middle
  return moveToward(value, target, KeyAxes::kSensitivity * dt);
}

}  // namespace

void KeyAxes::update(const KeyState& keys, float dt, AxisSources& axes) {
  const auto held = [&](Key arrow, Key letter) { return keys.held(arrow) || keys.held(letter); };
  horizontal_ = step(horizontal_, held(Key::Right, Key::D), held(Key::Left, Key::A), dt);
  vertical_ = step(vertical_, held(Key::Up, Key::W), held(Key::Down, Key::S), dt);
  axes.set("Horizontal", AxisSource::Keys, horizontal_);
  axes.set("Vertical", AxisSource::Keys, vertical_);
}

}  // namespace eng
