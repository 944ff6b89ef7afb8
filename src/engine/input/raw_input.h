#pragma once
// Raw input events as the window and the input scripts hand them over, queued until the next
// frame's input step.

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/mouse_state.h"
#include "engine/input/touch.h"

namespace eng::raw {

struct KeyEvent {
  Key key;
  bool down;
};
struct PointerEvent {
  vec2 position;
  int button;
  PointerAction action;
};
struct ScrollEvent {
  float steps;
};
struct TouchEvent {
  int fingerId;
  TouchPhase phase;
  vec2 position;
  float pressure;
};
struct GamepadAxisEvent {
  std::string name;
  float value;
};
struct GamepadButtonEvent {
  std::string name;
  bool down;
};
struct StickHold {
  std::string axis;
  float value;
};
struct VirtualAxisHold {
  std::string axis;
  float value;
};
struct VirtualButtonEvent {
  std::string name;
  bool down;
};
struct ReleaseAll {};

using Event =
    std::variant<KeyEvent, PointerEvent, ScrollEvent, TouchEvent, GamepadAxisEvent,
                 GamepadButtonEvent, StickHold, VirtualAxisHold, VirtualButtonEvent, ReleaseAll>;

}  // namespace eng::raw
