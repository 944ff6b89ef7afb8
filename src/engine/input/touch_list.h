#pragma once
// The fingers on the screen, oldest first. A finger that lifts stays in the list for the frame
// in which it ended (phase Ended or Canceled) and is gone the frame after.

#include <vector>

#include "engine/input/touch.h"

namespace eng {

class TouchList {
 public:
  // Drops the fingers that ended last frame; the others read Stationary until they move.
  void beginFrame();
  // False (nothing changes) when the event must wait for the next frame: a finger that began
  // this frame ends next frame at the earliest, so every tap is seen. With `multiTouch` off a
  // second finger is ignored while one is down. Moves and ends of unknown fingers are ignored.
  bool apply(int fingerId, TouchPhase phase, vec2 position, float pressure, bool multiTouch);
  void cancelAll();

  const std::vector<Touch>& all() const { return touches_; }
  bool anyDown() const;

 private:
  Touch* find(int fingerId);

  std::vector<Touch> touches_;
};

}  // namespace eng
