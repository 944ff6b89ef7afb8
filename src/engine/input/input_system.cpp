/*
 * Queues raw input and, once per frame, replays it into the Input that game code reads. The inject
 * and set calls only append events; readInput drains them in order through apply, which routes
 * each kind to the keys, mouse, touches, buttons or axes it concerns. driveJoysticks then runs on
 * the finished state, matching contacts and holds to on-screen sticks and writing their values
 * back as the Screen source. Axis values are kept per source, so a gamepad, a script and a finger
 * can feed one name without overwriting each other.
 */
#include "engine/input/input_system.h"

#include <cmath>

#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/input/joystick.h"

namespace eng {
namespace {

// Inherits the call operator of every lambda passed in, so std::visit picks the handler by event
// type. An event type added to raw::Event without a handler in apply does not compile.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
// Clang (and so clang-tidy) does not deduce aggregates yet.
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Values past the threshold pass through unscaled: 0.1 and -0.1 read 0, while 0.15 stays 0.15.
float withDeadZone(float value) {
  return std::abs(value) < InputSystem::kGamepadDeadZone ? 0.0f : value;
}

}  // namespace

void InputSystem::injectKey(Key key, bool down) {
  queue_.push_back(raw::KeyEvent{key, down});
}

void InputSystem::injectPointer(vec2 position, int button, PointerAction action) {
  queue_.push_back(raw::PointerEvent{position, button, action});
}

void InputSystem::injectScroll(float steps) {
  queue_.push_back(raw::ScrollEvent{steps});
}

void InputSystem::injectTouch(int fingerId, TouchPhase phase, vec2 position, float pressure) {
  queue_.push_back(raw::TouchEvent{fingerId, phase, position, pressure});
}

// The name is copied into the event because the view may not outlive the call, while the event
// waits at least until the next readInput.
void InputSystem::injectGamepadAxis(std::string_view name, float value) {
  queue_.push_back(raw::GamepadAxisEvent{std::string(name), value});
}

void InputSystem::injectGamepadButton(std::string_view name, bool down) {
  queue_.push_back(raw::GamepadButtonEvent{std::string(name), down});
}

// Queued like the rest, so presses injected before it apply first and then let go.
void InputSystem::releaseAll() {
  queue_.push_back(raw::ReleaseAll{});
}

void InputSystem::setStickAxis(std::string_view axis, float value) {
  queue_.push_back(raw::StickHold{std::string(axis), value});
}

void InputSystem::setVirtualAxis(std::string_view axis, float value) {
  queue_.push_back(raw::VirtualAxisHold{std::string(axis), value});
}

void InputSystem::setVirtualButton(std::string_view name, bool down) {
  queue_.push_back(raw::VirtualButtonEvent{std::string(name), down});
}

// An event leaves the queue only after apply accepts it. With a down and an up of one key queued,
// the down applies, the up is refused and stays at the front, and the loop stops there, so later
// events keep their order.
void InputSystem::readInput(World& world) {
  input_.beginFrame();
  while (!queue_.empty() && apply(queue_.front())) queue_.pop_front();
  input_.endFrame(eng::timeOf(world).unscaledDelta());
  driveJoysticks(world);
}

// Returns false when the event must wait for the next frame. A handler that refuses must not have
// changed anything, since the same event is applied again.
bool InputSystem::apply(const raw::Event& event) {
  Input& in = input_;
  return std::visit(Overloaded{
                        [&](const raw::KeyEvent& e) {
                          if (!in.keys_.apply(e.key, e.down)) return false;
                          // The key has already taken its edge here, so the button's result is not
                          // passed on: returning false would replay an event the key state has
                          // consumed.
                          if (e.key == Key::Space) {
                            in.virtualButtons_.apply(kJump, ButtonSource::Key, e.down, true);
                          }
                          if (e.key == Key::LeftCtrl || e.key == Key::F) {
                            in.virtualButtons_.apply(kFire, ButtonSource::Key, e.down, true);
                          }
                          return true;
                        },
                        [&](const raw::PointerEvent& e) {
                          return in.mouse_.apply(e.position, e.button, e.action);
                        },
                        [&](const raw::ScrollEvent& e) {
                          in.mouse_.scroll(e.steps);
                          return true;
                        },
                        [&](const raw::TouchEvent& e) {
                          return in.touches_.apply(e.fingerId, e.phase, e.position, e.pressure,
                                                   in.multiTouch_);
                        },
                        [&](const raw::GamepadAxisEvent& e) {
                          applyGamepadAxis(e);
                          return true;
                        },
                        [&](const raw::GamepadButtonEvent& e) { return applyGamepadButton(e); },
                        [&](const raw::StickHold& e) {
                          in.sticks_.set(e.axis, AxisSource::Script, e.value);
                          return true;
                        },
                        [&](const raw::VirtualAxisHold& e) {
                          in.virtualAxes_.set(e.axis, AxisSource::Script, e.value);
                          return true;
                        },
                        [&](const raw::VirtualButtonEvent& e) {
                          return in.virtualButtons_.apply(e.name, ButtonSource::Script, e.down);
                        },
                        [&](const raw::ReleaseAll&) {
                          applyReleaseAll();
                          return true;
                        },
                    },
                    event);
}

void InputSystem::applyGamepadAxis(const raw::GamepadAxisEvent& event) {
  const float value = withDeadZone(event.value);
  // SDL's vertical stick axes grow downward; ours grow upward.
  if (event.name == "leftx") {
    input_.sticks_.set("Horizontal", AxisSource::Gamepad, value);
    input_.virtualAxes_.set("Horizontal", AxisSource::Gamepad, value);
  } else if (event.name == "lefty") {
    input_.sticks_.set("Vertical", AxisSource::Gamepad, -value);
    input_.virtualAxes_.set("Vertical", AxisSource::Gamepad, -value);
  } else if (event.name == "rightx") {
    input_.sticks_.set("CameraX", AxisSource::Gamepad, value);
  } else if (event.name == "righty") {
    input_.sticks_.set("CameraY", AxisSource::Gamepad, -value);
  }
}

bool InputSystem::applyGamepadButton(const raw::GamepadButtonEvent& event) {
  std::string_view virtualName;
  if (event.name == "a") virtualName = kJump;
  if (event.name == "x" || event.name == "righttrigger") virtualName = kFire;
  if (event.name == "y") virtualName = kFire2;
  // Tried before the held set is touched, so a refused event leaves no trace and can be applied
  // whole next frame.
  if (!virtualName.empty() &&
      !input_.virtualButtons_.apply(virtualName, ButtonSource::Gamepad, event.down)) {
    return false;
  }
  if (event.down) {
    // insert reports true only for a button not yet held, so a repeated down does not count as a
    // new press.
    input_.gamepadPressed_ |= input_.gamepadButtons_.insert(event.name).second;
  } else {
    input_.gamepadButtons_.erase(event.name);
  }
  return true;
}

// Axis values held by scripts stay, as they last until a script changes them. Screen values of the
// sticks are rebuilt by driveJoysticks anyway.
void InputSystem::applyReleaseAll() {
  input_.keys_.releaseAll();
  input_.mouse_.releaseAll();
  input_.touches_.cancelAll();
  input_.virtualButtons_.releaseAll();
  input_.gamepadButtons_.clear();
  input_.sticks_.clear(AxisSource::Gamepad);
  input_.virtualAxes_.clear(AxisSource::Gamepad);
  input_.keyAxes_.reset();
  input_.keyThumb_.reset();
}

void InputSystem::driveJoysticks(World& world) {
  // Pressed sticks write their values again below, so one that was released or no longer exists
  // reads 0.
  input_.sticks_.clear(AxisSource::Screen);
  // Virtual axes held by sticks last frame let go, unless a stick holds them again below.
  for (const std::string& axis : stickFedVirtualAxes_) {
    input_.virtualAxes_.set(axis, AxisSource::Screen, 0);
  }
  stickFedVirtualAxes_.clear();
  for (Joystick* stick : Joystick::live()) {
    // The live list spans all worlds, but contacts and axes here belong to this one.
    if (&stick->world() != &world) continue;
    // Scripts and the keyboard thumb hold the joystick package's sticks; a stick of the
    // cross-platform layer follows fingers only (the keys reach that layer themselves).
    vec2 hold{0};
    // Holds are tried in order: script, keyboard thumb, gamepad, each only if the one before is
    // zero on both axes. A zero hold therefore means nobody holds the stick.
    if (!stick->crossPlatformAxes) {
      hold = {input_.stickHold(stick->horizontalAxis), input_.stickHold(stick->verticalAxis)};
      // The keyboard thumb holds the movement stick as a script does, unless a script holds it.
      if (hold == vec2(0) && stick->horizontalAxis == "Horizontal" &&
          stick->verticalAxis == "Vertical") {
        hold = input_.keyThumb();
      }
      // A gamepad's right stick holds the camera stick the same way, so the camera behaviours
      // that wait for the stick to be held see it held.
      if (hold == vec2(0) && stick->isCameraStick()) {
        // These values are already past the dead zone, so a nearly centred gamepad stick gives
        // zero and lets the on-screen stick go.
        hold = {input_.sticks_.value(stick->horizontalAxis, AxisSource::Gamepad),
                input_.sticks_.value(stick->verticalAxis, AxisSource::Gamepad)};
      }
    }
    if (stick->pointer() == Joystick::kScriptPointer) {
      if (hold == vec2(0)) {
        stick->release(input_);
      } else {
        stick->dragHeld(hold, input_);
      }
    } else if (stick->pressed()) {
      const PointerContact* contact = input_.contact(stick->pointer());
      // A contact that is gone counts as ended, so a stick cannot stay pressed by a vanished
      // finger.
      if (!contact || contact->ended()) {
        stick->release(input_);
      } else if (contact->moved()) {
        stick->drag(input_.toCanvas(contact->position), input_);
      }
    }
    // A finger takes a stick that nothing or only a script or the keyboard holds.
    if (!stick->pressed() || stick->pointer() == Joystick::kScriptPointer) {
      for (const PointerContact& contact : input_.contacts()) {
        // Only a contact that began this frame can take a stick, so a finger sliding onto it later
        // does not. Where sticks overlap, the claim gives the finger to the earlier one in the
        // live list.
        if (!contact.began() || input_.claimed(contact.id)) continue;
        if (!stick->contains(input_.toCanvas(contact.position))) continue;
        input_.claim(contact.id);
        stick->press(contact.id, input_.toCanvas(contact.position), input_);
        break;
      }
    }
    // Comes after the finger search so that a new finger wins over a hold. A stick whose finger
    // lifted above passes to the hold within the same frame.
    if (!stick->pressed() && hold != vec2(0)) stick->pressHeld(hold, input_);
    if (!stick->pressed()) continue;
    if (stick->crossPlatformAxes) {
      input_.virtualAxes_.set(stick->horizontalAxis, AxisSource::Screen, stick->value().x);
      input_.virtualAxes_.set(stick->verticalAxis, AxisSource::Screen, stick->value().y);
      // Remembers the names so the next frame can zero exactly these, leaving Screen values under
      // other names alone.
      stickFedVirtualAxes_.insert(stickFedVirtualAxes_.end(),
                                  {stick->horizontalAxis, stick->verticalAxis});
    } else {
      input_.sticks_.set(stick->horizontalAxis, AxisSource::Screen, stick->value().x);
      input_.sticks_.set(stick->verticalAxis, AxisSource::Screen, stick->value().y);
    }
  }
}

// The idle Input is one static object shared by every call without a world or system, so callers
// always get a valid reference. The world is asked for only once it is known to exist.
Input& input() {
  static Input idle;
  if (!eng::hasCurrentWorld()) return idle;
  InputSystem* system = eng::systemOf<InputSystem>(eng::world());
  return system ? system->input() : idle;
}

}  // namespace eng
