/*
 * Accumulates mouse events into held buttons, one-frame edges and movement, until beginFrame
 * clears all but position and held state.
 */
#include "engine/input/mouse_state.h"

#include <algorithm>

namespace eng {

void MouseState::beginFrame() {
  delta_ = vec2(0);
  wheel_ = 0;
  down_.fill(false);
  up_.fill(false);
}

bool MouseState::apply(vec2 position, int button, PointerAction action) {
  // A press or release of an unknown button still moves the pointer.
  if (action != PointerAction::Move && valid(button)) {
    const bool pressing = action == PointerAction::Down;
    if (held_[button] != pressing) {
      // Refusing before the position changes lets the caller deliver the same event again without
      // counting its movement twice.
      if (down_[button] || up_[button]) return false;
      held_[button] = pressing;
      (pressing ? down_ : up_)[button] = true;
    }
  }
  // The first event only places the pointer: a jump from the origin is no movement.
  if (placed_) delta_ += position - position_;
  position_ = position;
  placed_ = true;
  return true;
}

void MouseState::releaseAll() {
  for (int b = 0; b < kButtons; ++b) {
    if (held_[b]) up_[b] = true;
    held_[b] = false;
  }
}

bool MouseState::anyHeld() const {
  return std::any_of(held_.begin(), held_.end(), [](bool h) { return h; });
}

}  // namespace eng
