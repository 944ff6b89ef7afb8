#pragma once
// This frame's input, as game code reads it through eng::input(). The InputSystem fills it at
// the start of every frame from the queued raw events; "down" and "up" marks last that one
// frame. Positions are screen pixels with the origin at the bottom left, y up; toCanvas gives
// the UI canvas units.
//
// Two families of axes are kept apart on purpose, because behaviours test keys and axes
// separately:
//  - stickAxis(): the on-screen joysticks ("Horizontal", "Vertical" of the movement stick,
//    "CameraX", "CameraY" of the camera stick), fed by fingers on the sticks, a gamepad's
//    sticks, scripts and the keyboard thumb (W A S D, see KeyThumb). Never by the arrow keys.
//  - virtualAxis() / virtualButton(): the cross-platform layer. Its "Horizontal" and "Vertical"
//    follow the arrow keys (and W A S D) like a standard input manager, the gamepad and
//    on-screen controls; its buttons ("Jump", "Fire1") follow keys, the gamepad and on-screen
//    buttons.

#include <set>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/axis_sources.h"
#include "engine/input/key.h"
#include "engine/input/key_axes.h"
#include "engine/input/key_state.h"
#include "engine/input/key_thumb.h"
#include "engine/input/mouse_state.h"
#include "engine/input/touch.h"
#include "engine/input/touch_list.h"
#include "engine/input/virtual_buttons.h"

namespace eng {

class Input {
 public:
  // "Mouse X"/"Mouse Y" per pixel of pointer movement, as a desktop input manager scales them.
  static constexpr float kMouseAxisScale = 0.1f;

  // ---- Keys. W, A, S and D are keys of their own; they also move the keyboard thumb. ----
  bool key(Key key) const;
  bool keyDown(Key key) const;
  bool keyUp(Key key) const;
  // A key, a mouse button, a gamepad button or stick, or a finger on the screen is held.
  bool anyKey() const;
  bool scriptHoldsAStick() const;
  bool anyKeyDown() const;

  // ---- The pointer: the mouse, or the first finger while one is on the screen. ----
  vec2 pointerPosition() const;
  // Buttons 0 left, 1 right, 2 middle; the first finger counts as button 0.
  bool pointerHeld(int button = 0) const;
  bool pointerDown(int button = 0) const;
  bool pointerUp(int button = 0) const;
  vec2 pointerDelta() const;
  // "Mouse X", "Mouse Y" (pointer movement this frame), "Mouse ScrollWheel"; any other name
  // reads the cross-platform virtual axis of that name, as a standard input manager does.
  float axis(std::string_view name) const;
  const MouseState& mouse() const { return mouse_; }

  // ---- Fingers, oldest first. ----
  const std::vector<Touch>& touches() const { return touches_.all(); }
  int touchCount() const { return static_cast<int>(touches_.all().size()); }
  // Throws std::out_of_range for a bad index.
  const Touch& touch(int index) const;
  // Off: a second finger is ignored while one is down.
  bool multiTouch() const { return multiTouch_; }
  void setMultiTouch(bool enabled) { multiTouch_ = enabled; }

  // ---- On-screen joystick axes, -1..1. ----
  float stickAxis(std::string_view name) const { return sticks_.value(name); }
  // What a script holds on that axis (see InputSystem::holdStickAxis).
  float stickHold(std::string_view name) const { return sticks_.value(name, AxisSource::Script); }
  // Where W A S D have moved the thumb on the movement stick.
  vec2 keyThumb() const { return keyThumb_.value(); }

  // ---- The cross-platform virtual layer. ----
  float virtualAxis(std::string_view name) const { return virtualAxes_.value(name); }
  bool virtualButton(std::string_view name) const { return virtualButtons_.held(name); }
  bool virtualButtonDown(std::string_view name) const { return virtualButtons_.down(name); }
  bool virtualButtonUp(std::string_view name) const { return virtualButtons_.up(name); }
  // On-screen controls press and release virtual buttons and hold virtual axes at once,
  // during the frame (between frames use the InputSystem's queue).
  void pressVirtualButton(std::string_view name, bool down);
  void holdVirtualAxis(std::string_view name, float value);

  // ---- Pressing pointers, for on-screen controls and the UI. ----
  // Every finger and the mouse's left button while it is involved this frame.
  const std::vector<PointerContact>& contacts() const { return contacts_; }
  const PointerContact* contact(int id) const;
  // A control that took a contact claims it, so controls and UI later in the frame leave it
  // alone; the claim ends with the contact.
  void claim(int id) { claims_.insert(id); }
  bool claimed(int id) const { return claims_.contains(id); }

  // ---- Screen and canvas. ----
  glm::ivec2 screenSize() const { return screen_; }
  // Screen pixels per canvas unit.
  float canvasScale() const { return pixelsPerUnit_; }
  void setScreen(glm::ivec2 pixels, float pixelsPerUnit);
  vec2 toCanvas(vec2 screen) const { return screen / pixelsPerUnit_; }
  vec2 toScreen(vec2 canvas) const { return canvas * pixelsPerUnit_; }

 private:
  friend class InputSystem;

  void beginFrame();
  void endFrame(float dt);
  void rebuildContacts();
  bool gamepadHeld() const { return !gamepadButtons_.empty(); }
  bool holdsAStick(AxisSource source) const;

  KeyState keys_;
  MouseState mouse_;
  TouchList touches_;
  bool multiTouch_ = true;
  KeyAxes keyAxes_;
  KeyThumb keyThumb_;
  AxisSources virtualAxes_;
  VirtualButtons virtualButtons_;
  AxisSources sticks_;
  std::set<std::string, std::less<>> gamepadButtons_;
  bool gamepadPressed_ = false;
  std::vector<PointerContact> contacts_;
  std::set<int> claims_;
  glm::ivec2 screen_{1280, 800};
  float pixelsPerUnit_ = 1.0f;
};

// The current world's input; an idle input when the world has no input system.
Input& input();

}  // namespace eng
