/*
 * Moves a simulated thumb toward the position that the held W A S D keys ask for, at a limited
 * speed per axis.
 */
#include "engine/input/key_thumb.h"

#include "engine/input/key_state.h"
#include "engine/input/move_toward.h"

namespace eng {
namespace {

vec2 thumbTarget(const KeyState& keys) {
  const bool shift = keys.held(Key::LeftShift) || keys.held(Key::RightShift);
  const float forward = keys.held(Key::W) ? (shift ? KeyThumb::kRunPush : KeyThumb::kWalkPush) : 0;
  const float back = keys.held(Key::S) ? KeyThumb::kBackPull : 0;
  const float side = (keys.held(Key::D) ? 1.0f : 0.0f) - (keys.held(Key::A) ? 1.0f : 0.0f);
  vec2 target{side, forward - back};
  const float length = glm::length(target);
  // Shift+W with D asks for (1, 1), of length 1.41, and is scaled to about (0.71, 0.71); shorter
  // pushes, zero included, stay undivided.
  return length > 1 ? target / length : target;
}

}  // namespace

void KeyThumb::update(const KeyState& keys, float dt) {
  const vec2 target = thumbTarget(keys);
  const float step = kTravel * dt;
  value_ = {moveToward(value_.x, target.x, step), moveToward(value_.y, target.y, step)};
}

}  // namespace eng
