/*
 * Gathers input into two angles in degrees and eases the rig toward the rotation they make.
 * onFirstFrame() has to come first: it sets myTransform, which onFrame() dereferences, and the
 * starting yaw that the angles are measured from. Each frame then adds input, caps and limits the
 * angles, and only after that builds the aim, so input beyond a limit is not stored up.
 */
#include "camera/smooth_mouse_look.h"

#include <algorithm>
#include <cmath>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/camera.h"

namespace {

// The yaw of a rotation about the vertical axis, pitch and roll dropped.
eng::quat yawOnly(eng::quat rotation) {
  return eng::fromEuler({0, eng::toEuler(rotation).y, 0});
}

}  // namespace

void SmoothMouseLook::describe(eng::ClassInfo<SmoothMouseLook>& c) {
  c.name("SmoothMouseLook")
      .call("ChangeMinMaxValues", &SmoothMouseLook::ChangeMinMaxValues)
      .field("sensitivity", &SmoothMouseLook::sensitivity)
      .field("sensitivityAmt", &SmoothMouseLook::sensitivityAmt)
      .field("rotationX", &SmoothMouseLook::rotationX)
      .field("rotationY", &SmoothMouseLook::rotationY)
      .field("MobileControll", &SmoothMouseLook::MobileControll)
      .staticField("offsetX", &offsetX)
      .staticField("offsetY", &offsetY)
      .instance("mee", &mee);
}

void SmoothMouseLook::onFirstFrame() {
  mee = *this;
  if (auto* body = gameObject().getComponent<eng::Rigidbody>())
    body->setFreezeRotation({true, true, true});
  myTransform = transform();
  if (const eng::Camera* main = eng::mainCamera())
    originalRotation = yawOnly(main->transform().rotation());
  // Replaces the field's earlier value; addInput() reads this copy, not sensitivity.
  sensitivityAmt = sensitivity;
  transform().setLocalEulerAngles({20, 120, 0});
}

void SmoothMouseLook::onFrame() {
  const eng::Time& clock = eng::time();
  const float timeScale = clock.scale();
  // Skips paused frames and keeps the division by timeScale below from dividing by zero.
  if (timeScale <= 0 || clock.smoothDelta() <= 0) return;
  addInput(timeScale);
  if (MaxXToSee != 0 && rotationX >= MaxXToSee) rotationX = MaxXToSee;
  if (MaxYToSee != 0 && rotationY >= MaxYToSee) rotationY = MaxYToSee;
  holdWithinLimits();
  // Yaw comes before tilt, so the tilt is about the side axis of the already turned view.
  const eng::quat aim = originalRotation * glm::angleAxis(glm::radians(rotationX), eng::kUp) *
                        glm::angleAxis(glm::radians(rotationY), -eng::kRight);
  eng::Transform& rig = *myTransform;
  // At 60 frames a second and normal time scale this is 0.35, so each frame covers 35% of the
  // remaining turn; the clamp stops a long frame from overshooting.
  const float t = smoothSpeed * clock.smoothDelta() * 60 / timeScale;
  rig.setRotation(glm::slerp(rig.rotation(), aim, std::clamp(t, 0.0f, 1.0f)));
  const eng::vec3 euler = rig.eulerAngles();
  // The slerp can pass through rotations with some roll, so z is put back to 0.
  rig.setEulerAngles({euler.x, euler.y, 0});
}

void SmoothMouseLook::addInput(float timeScale) {
  if (MobileControll) {
    rotationX += offsetX * SenXMult * timeScale;
    rotationY += offsetY * SenYMult * timeScale;
    return;
  }
  const eng::Input& in = eng::input();
  rotationX += in.axis("Mouse X") * sensitivityAmt * timeScale;
  rotationY += in.axis("Mouse Y") * sensitivityAmt * timeScale;
}

void SmoothMouseLook::holdWithinLimits() {
  // fmod keeps the sign, so 370 becomes 10 and -370 becomes -10: with limits of 360 either way the
  // yaw wraps instead of stopping.
  rotationX = std::clamp(std::fmod(rotationX, 360.0f), minimumX, maximumX);
  rotationY = std::clamp(std::fmod(rotationY, 360.0f), minimumY, maximumY);
}

void SmoothMouseLook::ChangeMinMaxValues() {
  MaxXToSee = 0;
  MaxYToSee = 0;
  minimumX = -30;
  maximumX = 30;
  minimumY = -30;
  maximumY = 30;
}
