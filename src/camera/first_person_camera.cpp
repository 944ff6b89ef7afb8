/*
 * While the camera stick is held, turns its two axes into a turn of the rig and a tilt of the
 * guns. Each frame derives a pitch from the stick, remembers it in PitchStored, yaws MParent, then
 * passes the remembered value to camera::tiltGuns. The camera's own angles follow more slowly
 * through easeTilt, over part of the pitch range only. Once the stick is let go, nothing here
 * moves.
 */
#include "camera/first_person_camera.h"

#include <algorithm>

#include "camera/gun_tilt.h"
#include "dino/short_number.h"
#include "engine/core/current_world.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/ui/text.h"

namespace {

constexpr float kTurnSpeed = 21;  // degrees a second at full tilt
constexpr float kTiltLimit = 27;
constexpr float kTiltBack = 25;
constexpr float kEaseRate = 0.25f;
constexpr float kSightYaw = 6;

}  // namespace

void FirstPersonCamera::describe(eng::ClassInfo<FirstPersonCamera>& c) {
  c.name("FirstPersonCamera")
      .field("MParent", &FirstPersonCamera::MParent)
      .field("pitch", &FirstPersonCamera::pitch)
      .field("PitchStored", &FirstPersonCamera::PitchStored);
}

void FirstPersonCamera::onFrame() {
  if (!eng::Joystick::PointerMove) return;
  const eng::Input& in = eng::input();
  const float dt = eng::time().delta();
  // A centred stick gives -5 and full deflection -25 or 15; an axis of -0.25 gives exactly 0,
  // which leaves PitchStored as it was.
  pitch = in.stickAxis("CameraY") * -20 - 5;
  if (pitch != 0) PitchStored = pitch;
  Touchcount_txt->setText(dino::shortNumber(pitch) + " " + dino::shortNumber(PitchStored));
  MParent->transform().rotate({0, in.stickAxis("CameraX") * dt * kTurnSpeed, 0}, eng::Space::Self);
  if (PitchStored > -kTiltLimit && PitchStored < kTiltLimit) {
    camera::tiltGuns(PitchStored);
    // The lower bound means an axis below -0.15, since -0.15 * -20 - 5 = -2.
    if (pitch > -2 && pitch < 25) easeTilt(dt);
    return;
  }
  if (PitchStored < -kTiltLimit) {
    PitchStored = -kTiltBack;
    camera::tiltGuns(PitchStored);
  }
  if (PitchStored > kTiltLimit) {
    PitchStored = kTiltBack;
    camera::tiltGuns(PitchStored);
  }
}

// Each angle moves the shorter way round: read back in 0..360, a small upward tilt would
// otherwise turn the camera over the long way.
void FirstPersonCamera::easeTilt(float dt) {
  const float t = std::clamp(dt * kEaseRate, 0.0f, 1.0f);
  const eng::vec3 now = transform().localEulerAngles();
  transform().setLocalEulerAngles({eng::lerpAngle(now.x, PitchStored, t),
                                   eng::lerpAngle(now.y, kSightYaw, t),
                                   eng::lerpAngle(now.z, 0, t)});
}
