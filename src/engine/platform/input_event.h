#pragma once
// Input as the platform layer reports it: one plain list of events per frame, in the order they
// happened. Positions are window pixels with the origin at the bottom left (y up), the same as
// camera viewports and the UI canvas use.

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

enum class InputEventType {
  KeyDown,
  KeyUp,
  MouseMove,
  MouseDown,
  MouseUp,
  MouseWheel,
  TouchDown,
  TouchMove,
  TouchUp,
  GamepadAxis,
  GamepadButtonDown,
  GamepadButtonUp,
  GamepadAdded,
  GamepadRemoved,
  WindowResized,
  FocusLost,
  FocusGained,
  Quit,
};

struct InputEvent {
  InputEventType type = InputEventType::Quit;
  // Keys: lower-case names, "a".."z", "0".."9", "up", "down", "left", "right", "space",
  // "return", "escape", "tab", "backspace", "left shift", "f1".."f12", ... (SDL's names, lower
  // case). Gamepad buttons: "a", "b", "x", "y", "back", "start", "leftshoulder", ...
  std::string name;
  bool repeat = false;       // a held key's auto-repeat
  glm::vec2 position{0.0f};  // pointer or touch, window pixels
  glm::vec2 delta{0.0f};     // pointer or touch movement since the last event; wheel steps
  int button = 0;            // mouse: 1 left, 2 middle, 3 right
  long long finger = 0;      // touch finger id
  float pressure = 0.0f;     // touch
  int gamepad = 0;           // gamepad instance id
  float value = 0.0f;        // gamepad axis, -1..1 (triggers 0..1)
  glm::ivec2 size{0};        // window resized: new drawable size in pixels
};

using InputEvents = std::vector<InputEvent>;

}  // namespace eng
