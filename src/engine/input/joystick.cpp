/*
 * Tracks which pointer holds an on-screen stick and turns that pointer's position into a value
 * within the unit circle. The InputSystem finds sticks through live() and calls press, drag and
 * release for contacts, or pressHeld and dragHeld for scripts, keys and gamepads. Sticks enter and
 * leave the shared registry as they go live, are hidden or detach.
 */
#include "engine/input/joystick.h"

#include <algorithm>

#include "engine/input/input.h"

namespace eng {
namespace {

// Holds plain pointers without owning them, so a stick has to be removed before it is destroyed.
std::vector<Joystick*>& registry() {
  static std::vector<Joystick*> sticks;
  return sticks;
}

void unregister(Joystick* stick) {
  std::erase(registry(), stick);
}

}  // namespace

Joystick::Joystick(const Joystick& other)
    : Component(other),
      centre(other.centre),
      radius(other.radius),
      deadZone(other.deadZone),
      horizontalAxis(other.horizontalAxis),
      verticalAxis(other.verticalAxis),
      isCameraControl(other.isCameraControl),
      alpha(other.alpha) {}

bool Joystick::contains(vec2 canvasPoint) const {
  return glm::length(canvasPoint - centre) <= radius;
}

JoystickView Joystick::view() const {
  return {centre, radius, value_, pressed(), alpha};
}

// Directions survive the limit: (3, 4) has length 5 and becomes (0.6, 0.8). Lengths below deadZone
// give zero.
void Joystick::setValue(vec2 raw) {
  const float length = glm::length(raw);
  if (length > 1) raw /= length;
  value_ = length < deadZone ? vec2(0) : raw;
}

void Joystick::noteFinger(const Input& input) const {
  // Takes the newest finger, which need not be the one on this stick; with no touches the old id
  // stays.
  if (input.touchCount() > 0) fingerIdJoystick = input.touches().back().fingerId;
}

void Joystick::clearFlags() const {
  if (isCameraControl) Isdraging = false;
  if (isCameraStick()) PointerMove = false;
}

void Joystick::press(int pointerId, vec2 canvasPoint, const Input& input) {
  pointer_ = pointerId;
  // The lower bound of 1 avoids dividing by a zero radius.
  setValue((canvasPoint - centre) / std::max(radius, 1.0f));
  if (isCameraControl) Isdraging = false;
  if (isCameraStick()) PointerMove = true;
  noteFinger(input);
}

void Joystick::drag(vec2 canvasPoint, const Input& input) {
  if (!pressed()) return;
  setValue((canvasPoint - centre) / std::max(radius, 1.0f));
  if (isCameraControl) Isdraging = true;
  noteFinger(input);
}

void Joystick::pressHeld(vec2 value, const Input& input) {
  pointer_ = kScriptPointer;
  hold_ = value;
  setValue(value);
  if (isCameraControl) Isdraging = false;
  if (isCameraStick()) PointerMove = true;
  noteFinger(input);
}

void Joystick::dragHeld(vec2 value, const Input& input) {
  // An unchanged hold is no drag, so Isdraging stays false until the value moves.
  if (pointer_ != kScriptPointer || value == hold_) return;
  hold_ = value;
  setValue(value);
  if (isCameraControl) Isdraging = true;
  noteFinger(input);
}

void Joystick::release(const Input& input) {
  if (!pressed()) return;
  pointer_ = kNoPointer;
  value_ = vec2(0);
  clearFlags();
  noteFinger(input);
}

const std::vector<Joystick*>& Joystick::live() {
  return registry();
}

void Joystick::onLive(bool live) {
  if (live) {
    registry().push_back(this);
    return;
  }
  unregister(this);
  // A stick hidden under a finger lets go, so the camera flags do not stay stuck.
  if (pressed()) release(input());
}

void Joystick::onDetach() {
  // Lets go without calling input(), so the current world is not consulted during detach.
  unregister(this);
  if (pressed()) {
    pointer_ = kNoPointer;
    clearFlags();
  }
}

}  // namespace eng
