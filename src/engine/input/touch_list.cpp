/*
 * Folds touch events into one entry per finger, so that readers see a single phase and the summed
 * movement for each frame. Calling beginFrame before a frame's events clears out ended fingers,
 * which frees their ids for new touches.
 */
#include "engine/input/touch_list.h"

#include <algorithm>

namespace eng {

void TouchList::beginFrame() {
  std::erase_if(touches_, [](const Touch& t) { return t.ended(); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = vec2(0);
  }
}

Touch* TouchList::find(int fingerId) {
  const auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

bool TouchList::apply(int fingerId, TouchPhase phase, vec2 position, float pressure,
                      bool multiTouch) {
  Touch* touch = find(fingerId);
  if (phase == TouchPhase::Began) {
    if (touch) {
      if (touch->ended()) return false;  // lifted and put down again within one frame
      phase = TouchPhase::Moved;         // a repeated press reads as a move
    } else {
      if (!multiTouch && anyDown()) return true;
      // Appending keeps the list oldest first.
      touches_.push_back({fingerId, TouchPhase::Began, position, vec2(0), pressure});
      return true;
    }
  }
  if (!touch) return true;
  if (touch->ended()) return false;
  const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  // Ending now would overwrite Began before anyone could read it.
  if (ending && touch->phase == TouchPhase::Began) return false;
  // Several moves in one frame add up: steps of 3 and 4 pixels give a delta of 7.
  touch->delta += position - touch->position;
  touch->position = position;
  touch->pressure = pressure;
  if (ending) {
    touch->phase = phase;
  } else if (touch->phase != TouchPhase::Began && touch->delta != vec2(0)) {
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

void TouchList::cancelAll() {
  for (Touch& t : touches_) {
    if (!t.ended()) t.phase = TouchPhase::Canceled;
  }
}

bool TouchList::anyDown() const {
  return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return !t.ended(); });
}

}  // namespace eng
