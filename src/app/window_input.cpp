/*
 * Feeds a batch of window events to the input system and, when a recorder is attached, notes the
 * matching script events as it goes. Pointer and touch positions are converted to canvas units and
 * back before they are injected, so the live run gets the value a replay will compute. The finger
 * slots, trigger state and quit flag carry over from one batch to the next.
 */
#include "app/window_input.h"

#include "app/session_recorder.h"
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
      // Further buttons keep their number: 4 stays 4.
      return sdlButton;
  }
}

constexpr float kTriggerPressed = 0.5f;

}  // namespace

// The frame and time are stored before the loop because note() stamps them on what it records. A
// quit does not cut the batch short, and since the flag is not cleared here, later calls return
// false too.
bool WindowInput::apply(const eng::InputEvents& events, long nextFrame, double now) {
  // The toggle request covers one batch only.
  debugToggle_ = false;
  nextFrame_ = nextFrame;
  now_ = now;
  for (const eng::InputEvent& event : events) applyOne(event);
  return !quit_;
}

// Sets kind, frame and time itself, so callers fill in only the fields their event needs. Does
// nothing without a recorder.
void WindowInput::note(ScriptEvent::Kind kind, ScriptEvent event) {
  if (!recorder_) return;
  event.kind = kind;
  event.frame = nextFrame_;
  event.at = now_;
  recorder_->add(std::move(event));
}

eng::vec2 WindowInput::canvasPoint(eng::vec2 screen) const {
  return exactCanvasPoint(input_.input(), screen);
}

namespace {

ScriptEvent named(std::string_view name) {
  ScriptEvent event;
  event.name = std::string(name);
  return event;
}

ScriptEvent at(eng::vec2 canvas, int button = 0) {
  ScriptEvent event;
  event.position = canvas;
  event.button = button;
  return event;
}

ScriptEvent touchAt(int finger, const char* phase, eng::vec2 canvas) {
  ScriptEvent event;
  event.touchId = finger;
  event.phase = phase;
  event.position = canvas;
  return event;
}

}  // namespace

// Devices report finger ids as large numbers; the game sees small, reused ones.
int WindowInput::fingerSlot(long long finger, bool lifting) {
  // The search for a known finger must finish before a free slot is taken: a finger in slot 1
  // would otherwise move to slot 0 once that came free.
  for (int slot = 0; slot < 10; ++slot) {
    if (fingers_[slot] == finger) {
      // Frees the slot but still returns its number, so the ended touch carries the same id as its
      // start. The next new finger takes the lowest free slot.
      if (lifting) fingers_[slot] = -1;
      return slot;
    }
  }
  for (int slot = 0; slot < 10; ++slot) {
    if (fingers_[slot] == -1) {
      // A finger that lifts without having been seen gets a number but does not occupy the slot.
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
      // Auto-repeat is dropped before anything is injected or recorded, so a held key counts as
      // one press.
      if (event.repeat) return;
      // Flips the flag, so two presses in one batch cancel out. The key then goes on to the game
      // like any other.
      if (event.name == "f4" && event.type == Type::KeyDown) debugToggle_ = !debugToggle_;
      if (const eng::Key key = eng::keyFromName(event.name); key != eng::Key::None) {
        const bool down = event.type == Type::KeyDown;
        input_.injectKey(key, down);
        // Records the engine's name for the key, not the window's, since a replay looks it up with
        // keyFromName().
        note(down ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp,
             named(eng::keyName(key)));
      }
      return;
    case Type::MouseMove: {
      const eng::vec2 canvas = canvasPoint(event.position);
      // Injects the converted-back point, not the raw position: a replay applies the same
      // toScreen() to the recorded canvas point, so both runs see identical numbers.
      input_.injectPointer(input_.input().toScreen(canvas), 0, eng::PointerAction::Move);
      note(ScriptEvent::Kind::PointerMove, at(canvas));
      return;
    }
    case Type::MouseDown:
    case Type::MouseUp: {
      const bool down = event.type == Type::MouseDown;
      const int button = engineButton(event.button);
      const eng::vec2 canvas = canvasPoint(event.position);
      input_.injectPointer(input_.input().toScreen(canvas), button,
                           down ? eng::PointerAction::Down : eng::PointerAction::Up);
      note(down ? ScriptEvent::Kind::PointerDown : ScriptEvent::Kind::PointerUp,
           at(canvas, button));
      return;
    }
    case Type::MouseWheel: {
      // Only vertical scrolling is passed on.
      input_.injectScroll(event.delta.y);
      ScriptEvent scroll;
      scroll.amount = event.delta.y;
      note(ScriptEvent::Kind::Scroll, scroll);
      return;
    }
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp: {
      const bool lifting = event.type == Type::TouchUp;
      const int finger = fingerSlot(event.finger, lifting);
      const eng::TouchPhase phase = event.type == Type::TouchDown ? eng::TouchPhase::Began
                                    : lifting                     ? eng::TouchPhase::Ended
                                                                  : eng::TouchPhase::Moved;
      const eng::vec2 canvas = canvasPoint(event.position);
      input_.injectTouch(finger, phase, input_.input().toScreen(canvas), event.pressure);
      ScriptEvent touch = touchAt(finger,
                                  phase == eng::TouchPhase::Began   ? "began"
                                  : phase == eng::TouchPhase::Ended ? "ended"
                                                                    : "moved",
                                  canvas);
      // touchAt() does not take the pressure, so it is set here before the event is recorded.
      touch.pressure = event.pressure;
      note(ScriptEvent::Kind::Touch, touch);
      return;
    }
    case Type::GamepadAxis:
      // The right trigger is handled as a button, and its axis value is not passed on. Readings of
      // 0.2, 0.6, 0.8 and 0.4 give a press at 0.6 and a release at 0.4; exactly 0.5 is not held.
      if (event.name == "righttrigger") {
        const bool held = event.value > kTriggerPressed;
        // Only a change is injected and recorded, as a trigger can send many readings while held.
        if (held != rightTriggerHeld_) {
          input_.injectGamepadButton("righttrigger", held);
          note(held ? ScriptEvent::Kind::GamepadDown : ScriptEvent::Kind::GamepadUp,
               named("righttrigger"));
        }
        rightTriggerHeld_ = held;
        return;
      }
      input_.injectGamepadAxis(event.name, event.value);
      // note() checks the recorder as well; testing here avoids building the axis list for
      // nothing.
      if (recorder_) {
        ScriptEvent axis;
        axis.axes = {{event.name, event.value}};
        note(ScriptEvent::Kind::GamepadAxis, axis);
      }
      return;
    case Type::GamepadButtonDown:
    case Type::GamepadButtonUp: {
      const bool down = event.type == Type::GamepadButtonDown;
      input_.injectGamepadButton(event.name, down);
      note(down ? ScriptEvent::Kind::GamepadDown : ScriptEvent::Kind::GamepadUp, named(event.name));
      return;
    }
    case Type::FocusLost:
      input_.releaseAll();
      // Recorded so that a replay lets go of the held input at the same frame.
      note(ScriptEvent::Kind::ReleaseAll, {});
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
