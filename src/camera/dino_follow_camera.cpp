#include "camera/dino_follow_camera.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/physics_system.h"

namespace {

// The dinosaur's travel direction flattened onto the ground; +X when it points straight up.
eng::vec3 flatHeading(const eng::Transform& target) {
  eng::vec3 right = target.right();
  right.y = 0;
  const float length = glm::length(right);
  return length > 1e-4f ? right / length : eng::vec3(1, 0, 0);
}

// Frame-rate independent approach factor for an exponential follow.
float approach(float sharpness, float dt) {
  return 1.0f - std::exp(-sharpness * dt);
}

}  // namespace

void DinoFollowCamera::describe(eng::ClassInfo<DinoFollowCamera>& c) {
  c.name("DinoFollowCamera")
      .call("SnapToTarget", &DinoFollowCamera::SnapToTarget)
      .field("Target", &DinoFollowCamera::Target)
      .field("Distance", &DinoFollowCamera::Distance)
      .field("Height", &DinoFollowCamera::Height);
}

void DinoFollowCamera::onFirstFrame() {
  SnapToTarget();
}

void DinoFollowCamera::SnapToTarget() {
  heading_ = flatHeading(Target->transform());
  transform().setPosition(desiredPosition());
  transform().lookAt(lookPoint());
}

void DinoFollowCamera::onLateFrame() {
  const float dt = eng::time().delta();
  const eng::vec3 wanted = flatHeading(Target->transform());
  const eng::vec3 blended = glm::mix(heading_, wanted, approach(TurnSharpness, dt));
  const float length = glm::length(blended);
  heading_ = length > 1e-4f ? blended / length : wanted;

  const eng::vec3 from = transform().position();
  transform().setPosition(
      glm::mix(from, clearOfBuildings(desiredPosition()), approach(FollowSharpness, dt)));
  transform().lookAt(lookPoint());
}

// Pulls the camera in front of a building that stands between it and the dinosaur, so the view
// never ends inside a wall. Props are tagged and get knocked away, so only untagged, bodiless
// colliders (buildings, walls of the district) count.
eng::vec3 DinoFollowCamera::clearOfBuildings(eng::vec3 wanted) const {
  const eng::vec3 eye = Target->transform().position() + eng::vec3(0, LookHeight, 0);
  const eng::vec3 toCamera = wanted - eye;
  const float reach = glm::length(toCamera);
  if (reach < 1e-3f) return wanted;
  const eng::vec3 direction = toCamera / reach;
  const auto hit = eng::raycast(eye, direction, reach);
  if (!hit || !hit->object || hit->body || !hit->object->compareTag("Untagged")) return wanted;
  constexpr float kClearance = 1.0f;
  return eye + direction * std::max(hit->distance - kClearance, 0.5f);
}

eng::vec3 DinoFollowCamera::desiredPosition() const {
  return Target->transform().position() - heading_ * Distance + eng::vec3(0, Height, 0);
}

eng::vec3 DinoFollowCamera::lookPoint() const {
  return Target->transform().position() + heading_ * 4.0f + eng::vec3(0, LookHeight, 0);
}
