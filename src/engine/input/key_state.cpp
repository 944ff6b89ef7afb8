/*
 * Turns key events into held state plus one-frame edges, accepting at most one edge per key
 * between two beginFrame calls.
 */
#include "engine/input/key_state.h"

namespace eng {

void KeyState::beginFrame() {
  pressed_.reset();
  released_.reset();
}

bool KeyState::apply(Key key, bool down) {
  if (key == Key::None || key == Key::Count) return true;
  const std::size_t i = index(key);
  if (held_[i] == down) return true;  // auto-repeat or a stray release
  if (pressed_[i] || released_[i]) return false;
  held_[i] = down;
  (down ? pressed_ : released_)[i] = true;
  return true;
}

void KeyState::releaseAll() {
  // Adding to the marks keeps releases already seen this frame.
  released_ |= held_;
  held_.reset();
}

}  // namespace eng
