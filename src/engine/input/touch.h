#pragma once
// Fingers on the screen and the pointer contacts that on-screen controls and the UI route.
// Positions are screen pixels with the origin at the bottom left, y up.

#include "engine/core/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  vec2 position{0};
  vec2 delta{0};  // movement since the last frame
  float pressure = 1.0f;

  bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// The left mouse button's contact id; fingers use their finger ids.
constexpr int kMousePointerId = -1;

// One pressing pointer this frame: a finger, or the mouse while its left button is involved.
struct PointerContact {
  int id = kMousePointerId;
  TouchPhase phase = TouchPhase::Began;
  vec2 position{0};  // screen pixels
  vec2 delta{0};

  bool began() const { return phase == TouchPhase::Began; }
  bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
  bool moved() const { return phase == TouchPhase::Moved; }
};

}  // namespace eng
