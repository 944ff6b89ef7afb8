#include "camera/camera_behaviour.h"

#include <algorithm>

#include "camera/controller.h"
#include "camera/gun_tilt.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"

namespace {

constexpr float kTouchMultiplier = 0.75f;
constexpr float kAimFollowRate = 3;  // fraction of the way to the aim per second

}  // namespace

void CameraBehaviour::describe(eng::ClassInfo<CameraBehaviour>& c) {
  c.name("CameraBehaviour")
      .call("Rotatearound", &CameraBehaviour::Rotatearound)
      .call("Touchvalues", &CameraBehaviour::Touchvalues)
      .field("controller", &CameraBehaviour::controller)
      .field("x", &CameraBehaviour::x)
      .field("y", &CameraBehaviour::y)
      .field("distance", &CameraBehaviour::distance)
      .field("fingeridvalue", &CameraBehaviour::fingeridvalue);
}

void CameraBehaviour::onFrame() {
  const eng::Input& in = eng::input();
  for (const eng::Touch& touch : in.touches()) {
    if (touch.ended()) eng::Joystick::fingerIdJoystick = 0;
    if (touch.phase == eng::TouchPhase::Moved) Rotatearound(kTouchMultiplier);
  }
}

// Each touch in the list adds its share of the aiming finger's movement, so two touches turn
// twice as far per moved touch: the game has always aimed that way.
void CameraBehaviour::Rotatearound(float _Multiperval) {
  const eng::Input& in = eng::input();
  const int count = in.touchCount();
  for (int i = 0; i < count; ++i) {
    if (count == 1) {
      fingeridvalue = 0;
      if (eng::Joystick::Isdraging) return;
    } else if (in.touch(i).fingerId != eng::Joystick::fingerIdJoystick) {
      fingeridvalue = i;
    }
    const eng::vec2 moved = in.touch(fingeridvalue).delta;
    x += distance * moved.x * (xSpeed * 0.5f) * 0.02f * _Multiperval;
    y += moved.y * (ySpeed * -0.5f) * 0.02f * _Multiperval;
  }
  Touchvalues(y);
  distance = 3;
  eng::Transform& rig = controller->transform();
  rig.setLocalRotation(glm::slerp(rig.localRotation(), eng::fromEuler({0, x, 0}),
                                  std::clamp(eng::time().delta() * kAimFollowRate, 0.0f, 1.0f)));
  camera::tiltGuns(eng::wrapDegrees(y));
}

// Brings the pitch into -360..360 once, then within its limits.
void CameraBehaviour::Touchvalues(float _val) {
  if (_val < -360) _val += 360;
  if (_val > 360) _val -= 360;
  y = std::clamp(_val, yMinLimit, yMaxLimit);
}
