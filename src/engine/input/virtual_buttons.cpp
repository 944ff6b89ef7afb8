/*
 * Keeps a set of holding sources per button name and derives the down and up edges from that set
 * becoming non-empty or empty. Buttons are created by their first event, and names never seen read
 * as not held.
 */
#include "engine/input/virtual_buttons.h"

namespace eng {

void VirtualButtons::beginFrame() {
  for (auto& [name, state] : buttons_) state.down = state.up = false;
}

bool VirtualButtons::apply(std::string_view name, ButtonSource source, bool down, bool force) {
  auto it = buttons_.find(name);
  if (it == buttons_.end()) it = buttons_.emplace(std::string(name), State{}).first;
  State& state = it->second;
  const auto bit = static_cast<std::uint8_t>(source);
  // Each source owns one bit: Key and Screen together give 1 | 4 = 5, and when Key lets go 4
  // remains, so no up edge is raised.
  const std::uint8_t sources = down ? static_cast<std::uint8_t>(state.sources | bit)
                                    : static_cast<std::uint8_t>(state.sources & ~bit);
  const bool wasHeld = state.sources != 0, isHeld = sources != 0;
  if (wasHeld != isHeld) {
    // With `force`, a press and a release in the same frame leave both marks set.
    if (!force && (state.down || state.up)) return false;
    (isHeld ? state.down : state.up) = true;
  }
  state.sources = sources;
  return true;
}

void VirtualButtons::releaseAll() {
  for (auto& [name, state] : buttons_) {
    if (state.sources != 0) state.up = true;
    state.sources = 0;
  }
}

const VirtualButtons::State* VirtualButtons::find(std::string_view name) const {
  const auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : &it->second;
}

bool VirtualButtons::held(std::string_view name) const {
  const State* s = find(name);
  return s && s->sources != 0;
}

bool VirtualButtons::down(std::string_view name) const {
  const State* s = find(name);
  return s && s->down;
}

bool VirtualButtons::up(std::string_view name) const {
  const State* s = find(name);
  return s && s->up;
}

}  // namespace eng
