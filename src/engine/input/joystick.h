#pragma once
// The on-screen joystick: a round stick on the UI canvas that a finger (or the mouse) presses
// and drags. Its position relative to the centre gives two axes, -1..1 each, named by
// `horizontalAxis` and `verticalAxis` ("Horizontal"/"Vertical" for the movement stick,
// "CameraX"/"CameraY" for the camera stick); they read through Input::stickAxis. Fingers reach
// the sticks before the UI does. When the object also has a UI element the UI system places the
// stick on the element's rectangle every frame.
//
// The shared flags below are the package's additions that the camera behaviours read:
//  - Isdraging: set on every drag of a stick marked `isCameraControl`, cleared when such a stick
//    is pressed or released. The fire control also writes it.
//  - PointerMove: set when the camera stick (vertical axis "CameraY") is pressed, cleared when it
//    is released.
//  - fingerIdJoystick: at every press, drag and release of any stick, the finger id of the last
//    touch in the touch list (unchanged when no finger is down, as with the mouse). Game code
//    resets it too.

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/static_field.h"

namespace eng {

class Input;

// What the renderer needs to draw a stick, in canvas units.
struct JoystickView {
  vec2 centre{0};
  float radius = 0;
  vec2 knob{0};  // the stick's value, -1..1 per axis
  bool pressed = false;
  float alpha = 0.6f;
};

class Joystick : public Component {
 public:
  static inline Static<bool> Isdraging{false};
  static inline Static<bool> PointerMove{false};
  static inline Static<std::int32_t> fingerIdJoystick{-1};

  static constexpr int kNoPointer = INT_MIN;
  static constexpr int kScriptPointer = INT_MIN + 1;  // a script holds the stick

  Joystick() = default;
  // A copy keeps the settings, not the finger holding the original.
  Joystick(const Joystick& other);

  // ---- Settings (content). ----
  vec2 centre{180, 180};  // canvas units
  float radius = 110;
  float deadZone = 0.05f;  // of the radius; a smaller push reads as 0
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  bool isCameraControl = false;
  float alpha = 0.6f;
  // Feeds the cross-platform layer's virtual axes of those names (an on-screen control of that
  // layer) instead of the joystick axes; scripts then drive it through those axes.
  bool crossPlatformAxes = false;

  // ---- State. ----
  vec2 value() const { return value_; }
  bool pressed() const { return pointer_ != kNoPointer; }
  int pointer() const { return pointer_; }
  bool isCameraStick() const { return verticalAxis == "CameraY"; }
  bool contains(vec2 canvasPoint) const;
  JoystickView view() const;

  // ---- Events, raised by the input system. Points are canvas units. ----
  void press(int pointerId, vec2 canvasPoint, const Input& input);
  void drag(vec2 canvasPoint, const Input& input);
  // A script holding the stick: `value` per axis, as if a finger held it there. A drag to the
  // value already held is no drag.
  void pressHeld(vec2 value, const Input& input);
  void dragHeld(vec2 value, const Input& input);
  void release(const Input& input);

  // Every live stick of every world, in the order they came alive.
  static const std::vector<Joystick*>& live();

 protected:
  void onLive(bool live) override;
  void onDetach() override;

 private:
  void setValue(vec2 raw);
  void noteFinger(const Input& input) const;
  void clearFlags() const;

  int pointer_ = kNoPointer;
  vec2 value_{0};
  vec2 hold_{0};  // the script's last hold
};

}  // namespace eng
