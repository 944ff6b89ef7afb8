#include "app/window_input.h"

#include "engine/input/input_system.h"
#include "engine/input/key.h"

namespace app {
namespace {

// SDL numbers mouse buttons 1 left, 2 middle, 3 right; the engine 0 left, 1 right, 2 middle.
int engineButton(int sdlButton) {
  switch (sdlButton) {
    case 1:
      return 0;
    case 3:
      return 1;
    case 2:
      return 2;
    default:
      return sdlButton;
  }
}

constexpr float kTriggerPressed = 0.5f;

}  // namespace

bool WindowInput::apply(const eng::InputEvents& events) {
  debugToggle_ = false;
  for (const eng::InputEvent& event : events) applyOne(event);
  return !quit_;
}

// Devices report finger ids as large numbers; the game sees small, reused ones.
int WindowInput::fingerSlot(long long finger, bool lifting) {
  for (int slot = 0; slot < 10; ++slot) {
    if (fingers_[slot] == finger) {
      if (lifting) fingers_[slot] = -1;
      return slot;
    }
  }
  for (int slot = 0; slot < 10; ++slot) {
    if (fingers_[slot] == -1) {
      fingers_[slot] = lifting ? -1 : finger;
      return slot;
    }
  }
  return 9;
}

void WindowInput::applyOne(const eng::InputEvent& event) {
  using Type = eng::InputEventType;
  switch (event.type) {
    case Type::KeyDown:
    case Type::KeyUp:
      if (event.repeat) return;
      if (event.name == "f4" && event.type == Type::KeyDown) debugToggle_ = !debugToggle_;
      if (const eng::Key key = eng::keyFromName(event.name); key != eng::Key::None) {
        input_.injectKey(key, event.type == Type::KeyDown);
      }
      return;
    case Type::MouseMove:
      input_.injectPointer(event.position, 0, eng::PointerAction::Move);
      return;
    case Type::MouseDown:
      input_.injectPointer(event.position, engineButton(event.button), eng::PointerAction::Down);
      return;
    case Type::MouseUp:
      input_.injectPointer(event.position, engineButton(event.button), eng::PointerAction::Up);
      return;
    case Type::MouseWheel:
      input_.injectScroll(event.delta.y);
      return;
    case Type::TouchDown:
      input_.injectTouch(fingerSlot(event.finger, false), eng::TouchPhase::Began, event.position,
                         event.pressure);
      return;
    case Type::TouchMove:
      input_.injectTouch(fingerSlot(event.finger, false), eng::TouchPhase::Moved, event.position,
                         event.pressure);
      return;
    case Type::TouchUp:
      input_.injectTouch(fingerSlot(event.finger, true), eng::TouchPhase::Ended, event.position,
                         event.pressure);
      return;
    case Type::GamepadAxis:
      if (event.name == "righttrigger") {
        const bool held = event.value > kTriggerPressed;
        if (held != rightTriggerHeld_) input_.injectGamepadButton("righttrigger", held);
        rightTriggerHeld_ = held;
        return;
      }
      input_.injectGamepadAxis(event.name, event.value);
      return;
    case Type::GamepadButtonDown:
      input_.injectGamepadButton(event.name, true);
      return;
    case Type::GamepadButtonUp:
      input_.injectGamepadButton(event.name, false);
      return;
    case Type::FocusLost:
      input_.releaseAll();
      return;
    case Type::Quit:
      quit_ = true;
      return;
    case Type::WindowResized:
    case Type::GamepadAdded:
    case Type::GamepadRemoved:
    case Type::FocusGained:
      return;  // resizes are read from the window each frame
  }
}

}  // namespace app
