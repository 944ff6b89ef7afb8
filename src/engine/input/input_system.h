#pragma once
// Turns the raw events queued since the last frame into this frame's Input, then lets the
// on-screen joysticks take the fingers that pressed them. Runs first in the input step.
//
// Events apply in the order they were queued. An event that would give a key, button or finger
// a second edge within one frame (down and up again) waits, with everything queued after it,
// for the next frame: a tap shorter than a frame still reads as down, then up.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/input/raw_input.h"

namespace eng {

class InputSystem final : public System {
 public:
  // Virtual buttons that keys and gamepad buttons press.
  static constexpr std::string_view kJump = "Jump";
  static constexpr std::string_view kFire = "Fire1";
  static constexpr std::string_view kFire2 = "Fire2";
  // Gamepad stick travel below this reads as 0.
  static constexpr float kGamepadDeadZone = 0.15f;

  Input& input() { return input_; }
  const Input& input() const { return input_; }

  // ---- From the window. Positions are screen pixels, origin bottom left. ----
  void injectKey(Key key, bool down);
  // Buttons 0 left, 1 right, 2 middle.
  void injectPointer(vec2 position, int button, PointerAction action);
  void injectScroll(float steps);
  void injectTouch(int fingerId, TouchPhase phase, vec2 position, float pressure = 1.0f);
  // SDL's names: "leftx", "lefty" (down positive), "rightx", "righty". The left stick drives
  // the movement stick's axes and the virtual axes, the right stick the camera stick's; off
  // centre, the right stick holds the on-screen camera stick as a finger would.
  void injectGamepadAxis(std::string_view name, float value);
  // "a" presses Jump, "x" and the right trigger Fire1, "y" Fire2; any button counts for anyKey.
  void injectGamepadButton(std::string_view name, bool down);
  // The window lost focus: everything held lets go.
  void releaseAll();

  // ---- From input scripts. ----
  // As a finger holding the stick there, until changed (0 lets go).
  void setStickAxis(std::string_view axis, float value);
  // Holds a cross-platform virtual axis until changed.
  void setVirtualAxis(std::string_view axis, float value);
  void setVirtualButton(std::string_view name, bool down);

  std::size_t pendingEvents() const { return queue_.size(); }

  void readInput(World& world) override;
  int order() const override { return -90; }

 private:
  bool apply(const raw::Event& event);
  bool applyGamepadButton(const raw::GamepadButtonEvent& event);
  void applyGamepadAxis(const raw::GamepadAxisEvent& event);
  void applyReleaseAll();
  void driveJoysticks(World& world);

  Input input_;
  std::deque<raw::Event> queue_;
  std::vector<std::string> stickFedVirtualAxes_;  // held by cross-platform sticks last frame
};

}  // namespace eng
