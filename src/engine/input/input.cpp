/*
 * Answers questions about the current frame by combining keyboard, mouse, touch, gamepad and
 * script state. beginFrame() drops the last frame's marks, the InputSystem then applies its events
 * to the members, and endFrame() derives the key-driven axes and the contact list from the result.
 * Pointer queries prefer the first finger and fall back to the mouse.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace eng {
bool Input::key(Key key) const {
  return keys_.held(key);
}
bool Input::keyDown(Key key) const {
  return keys_.pressed(key);
}
bool Input::keyUp(Key key) const {
  return keys_.released(key);
}

bool Input::anyKey() const {
  return keys_.anyHeld() || mouse_.anyHeld() || touches_.anyDown() || gamepadHeld() ||
         holdsAStick(AxisSource::Gamepad) || scriptHoldsAStick();
}

// An input script holds a stick as a finger would, so it counts as a finger on the screen.
bool Input::scriptHoldsAStick() const {
  return holdsAStick(AxisSource::Script);
}

// A gamepad's stick pushed out of its dead zone is held like a button.
bool Input::holdsAStick(AxisSource source) const {
  for (const char* axis : {"Horizontal", "Vertical", "CameraX", "CameraY"}) {
    // Comparing with exactly 0 is enough for a gamepad, because travel inside its dead zone is
    // stored as 0.
    if (sticks_.value(axis, source) != 0) return true;
  }
  return false;
}

bool Input::anyKeyDown() const {
  const bool fingerDown = std::any_of(touches().begin(), touches().end(),
                                      [](const Touch& t) { return t.phase == TouchPhase::Began; });
  const bool mouseDown = mouse_.down(0) || mouse_.down(1) || mouse_.down(2);
  return keys_.anyPressed() || mouseDown || fingerDown || gamepadPressed_;
}

vec2 Input::pointerPosition() const {
  return touches().empty() ? mouse_.position() : touches().front().position;
}

vec2 Input::pointerDelta() const {
  return touches().empty() ? mouse_.delta() : touches().front().delta;
}

bool Input::pointerHeld(int button) const {
  // A finger in its ending frame no longer counts as held, though it still supplies
  // pointerPosition(); the mouse button decides instead.
  if (button == 0 && !touches().empty() && !touches().front().ended()) return true;
  return mouse_.held(button);
}

bool Input::pointerDown(int button) const {
  if (button == 0 && !touches().empty() && touches().front().phase == TouchPhase::Began) {
    return true;
  }
  return mouse_.down(button);
}

bool Input::pointerUp(int button) const {
  if (button == 0 && !touches().empty() && touches().front().ended()) return true;
  return mouse_.up(button);
}

float Input::axis(std::string_view name) const {
  // At a scale of 0.1, 10 pixels of movement in a frame read as 1.
  if (name == "Mouse X") return pointerDelta().x * kMouseAxisScale;
  if (name == "Mouse Y") return pointerDelta().y * kMouseAxisScale;
  if (name == "Mouse ScrollWheel") return mouse_.wheel() * kMouseAxisScale;
  return virtualAxis(name);
}

const Touch& Input::touch(int index) const {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("touch index " + std::to_string(index) + " of " +
                            std::to_string(touchCount()));
  }
  return touches()[static_cast<std::size_t>(index)];
}

void Input::pressVirtualButton(std::string_view name, bool down) {
  // This call has no queued event to retry next frame, so the change is forced and the result
  // dropped.
  virtualButtons_.apply(name, ButtonSource::Screen, down, /*force=*/true);
}

void Input::holdVirtualAxis(std::string_view name, float value) {
  virtualAxes_.set(name, AxisSource::Screen, value);
}

// The result points into contacts_ and holds only until rebuildContacts() next runs; null means
// the id has no contact this frame.
const PointerContact* Input::contact(int id) const {
  const auto it = std::find_if(contacts_.begin(), contacts_.end(),
                               [&](const PointerContact& c) { return c.id == id; });
  return it == contacts_.end() ? nullptr : &*it;
}

void Input::setScreen(glm::ivec2 pixels, float pixelsPerUnit) {
  screen_ = glm::max(pixels, glm::ivec2(1));
  // A zero or negative scale becomes 1, because toCanvas() divides by it.
  pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
}

void Input::beginFrame() {
  keys_.beginFrame();
  mouse_.beginFrame();
  touches_.beginFrame();
  virtualButtons_.beginFrame();
  gamepadPressed_ = false;
}

void Input::endFrame(float dt) {
  keyAxes_.update(keys_, dt, virtualAxes_);
  keyThumb_.update(keys_, dt);
  sticks_.set("Horizontal", AxisSource::Keys, keyThumb_.value().x);
  sticks_.set("Vertical", AxisSource::Keys, keyThumb_.value().y);
  // Has to come after the frame's events, since it copies the touch and mouse state they leave
  // behind.
  rebuildContacts();
}

void Input::rebuildContacts() {
  contacts_.clear();
  for (const Touch& t : touches()) contacts_.push_back({t.fingerId, t.phase, t.position, t.delta});
  // Testing the up mark as well keeps the mouse listed in its release frame, so whoever holds the
  // contact sees it end.
  if (mouse_.down(0) || mouse_.held(0) || mouse_.up(0)) {
    TouchPhase phase = mouse_.delta() == vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    if (mouse_.down(0)) phase = TouchPhase::Began;
    // Checked last, so Ended wins if both marks are set.
    if (mouse_.up(0)) phase = TouchPhase::Ended;
    contacts_.push_back({kMousePointerId, phase, mouse_.position(), mouse_.delta()});
  }
  // A claim ends with its contact; a finger id that comes back is a new contact.
  std::erase_if(claims_, [&](int id) {
    const PointerContact* c = contact(id);
    return c == nullptr || c->began();
  });
}

}  // namespace eng
