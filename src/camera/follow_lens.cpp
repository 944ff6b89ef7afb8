#include "camera/follow_lens.h"

#include <algorithm>
#include <cmath>

#include "camera/camera_smooth_follow_with_rotation.h"
#include "camera/see_through.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"

namespace {

constexpr float kNearest = 1.0f;     // the view comes no closer to the followed point
constexpr float kBodyInset = 0.75f;  // a body box's corners drawn in toward its middle

// Whether a world point lies inside a box collider.
bool insideBox(const eng::BoxCollider& box, eng::vec3 point) {
  const eng::vec3 local = box.transform().inverseTransformPoint(point) - box.center();
  const eng::vec3 half = box.size() * 0.5f;
  return std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z;
}

bool isBuilding(const eng::SceneRayHit& hit) {
  return hit.object && !hit.body && hit.object->getComponent<SeeThrough>();
}

}  // namespace

void FollowLens::describe(eng::ClassInfo<FollowLens>& c) {
  c.name("FollowLens")
      .field("Rig", &FollowLens::Rig)
      .field("Body", &FollowLens::Body)
      .field("Clearance", &FollowLens::Clearance);
}

eng::vec3 FollowLens::lookPoint() const {
  const CameraSmoothFollowWithRotation& rig = *Rig;
  const eng::Transform& followed = rig.target.alive() ? *rig.target : *rig._tFreeHandView;
  return followed.position();
}

void FollowLens::onLateFrame() {
  const eng::Transform* view = transform().parent();
  if (!view) return;
  const eng::vec3 look = lookPoint();
  const eng::vec3 wanted = view->position();
  const eng::vec3 toView = wanted - look;
  const float reach = glm::length(toView);
  if (reach < 1e-3f) return;
  const float clear = clearDistance(look, toView / reach, reach);
  // Into the clear at once; back out gently, so leaving a wall does not jolt the view.
  const float wantedPull = reach - clear;
  if (wantedPull >= pulledIn_) {
    pulledIn_ = wantedPull;
  } else {
    const float dt = eng::time().delta();
    pulledIn_ = wantedPull + (pulledIn_ - wantedPull) * std::exp(-EaseOutRate * dt);
  }
  const eng::vec3 eye = look + toView / reach * std::max(reach - pulledIn_, kNearest);
  transform().setPosition(eye);
  transform().lookAt(look);
  fadeWallsInTheWay(eye, look, eng::time().delta());
}

// How far from the followed point, along the line to the view, the view may stand: all the way
// unless it would end inside a building, then just in front of that building's wall.
float FollowLens::clearDistance(eng::vec3 look, eng::vec3 toView, float reach) const {
  const eng::vec3 wanted = look + toView * reach;
  for (const eng::SceneRayHit& hit : eng::raycastAll(look, toView, reach)) {
    if (!isBuilding(hit)) continue;
    const auto* box = dynamic_cast<const eng::BoxCollider*>(hit.collider);
    if (box && !insideBox(*box, wanted)) continue;  // the view passes through it
    return std::max(hit.distance - Clearance, kNearest);
  }
  return reach;
}

// Where the dinosaur shows from the camera: the followed point, the middle of its body and the
// corners of its body box drawn in a little (the box is roomier than the dinosaur).
std::vector<eng::vec3> FollowLens::dinosaurPoints(eng::vec3 look) const {
  std::vector<eng::vec3> points{look};
  const eng::BoxCollider* body = Body.get();
  if (!body || !body->gameObject().activeInHierarchy()) return points;
  const eng::Transform& at = body->transform();
  const eng::vec3 half = body->size() * (0.5f * kBodyInset);
  points.push_back(at.transformPoint(body->center()));
  for (int corner = 0; corner < 8; ++corner) {
    const eng::vec3 offset{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                           corner & 4 ? half.z : -half.z};
    points.push_back(at.transformPoint(body->center() + offset));
  }
  return points;
}

void FollowLens::fadeWallsInTheWay(eng::vec3 eye, eng::vec3 look, float dt) {
  inTheWay_.clear();
  for (const eng::vec3 point : dinosaurPoints(look)) {
    const eng::vec3 toPoint = point - eye;
    const float length = glm::length(toPoint);
    if (length < 1e-3f) continue;
    for (const eng::SceneRayHit& hit : eng::raycastAll(eye, toPoint, length)) {
      if (!isBuilding(hit)) continue;
      if (std::find(inTheWay_.begin(), inTheWay_.end(), hit.object) == inTheWay_.end()) {
        inTheWay_.push_back(hit.object);
      }
    }
  }
  fader_.update(inTheWay_, dt);
}
