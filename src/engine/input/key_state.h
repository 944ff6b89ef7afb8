#pragma once
// Keys held this frame and the keys that went down or up this frame.

#include <bitset>

#include "engine/input/key.h"

namespace eng {

class KeyState {
 public:
  // The pressed and released marks last one frame.
  void beginFrame();
  // False (and nothing changes) when the key already went down or up this frame: the caller
  // keeps the event for the next frame so that a quick tap is still seen as two edges.
  bool apply(Key key, bool down);
  void releaseAll();

  bool held(Key key) const { return held_[index(key)]; }
  bool pressed(Key key) const { return pressed_[index(key)]; }
  bool released(Key key) const { return released_[index(key)]; }
  bool anyHeld() const { return held_.any(); }
  bool anyPressed() const { return pressed_.any(); }

 private:
  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

  std::bitset<kKeyCount> held_, pressed_, released_;
};

}  // namespace eng
