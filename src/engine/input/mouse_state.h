#pragma once
// The real mouse: position, three buttons and the wheel. Buttons: 0 left, 1 right, 2 middle.
// Positions are screen pixels, origin bottom left.

#include <array>

#include "engine/core/math.h"

namespace eng {

enum class PointerAction { Down, Move, Up };

class MouseState {
 public:
  static constexpr int kButtons = 3;

  void beginFrame();
  // False (nothing changes) when the button already went down or up this frame.
  bool apply(vec2 position, int button, PointerAction action);
  void scroll(float steps) { wheel_ += steps; }
  void releaseAll();

  vec2 position() const { return position_; }
  vec2 delta() const { return delta_; }  // movement this frame
  float wheel() const { return wheel_; }
  bool held(int button) const { return valid(button) && held_[button]; }
  bool down(int button) const { return valid(button) && down_[button]; }
  bool up(int button) const { return valid(button) && up_[button]; }
  bool anyHeld() const;

 private:
  static bool valid(int button) { return button >= 0 && button < kButtons; }

  vec2 position_{0};
  vec2 delta_{0};
  float wheel_ = 0;
  bool placed_ = false;
  std::array<bool, kButtons> held_{}, down_{}, up_{};
};

}  // namespace eng
