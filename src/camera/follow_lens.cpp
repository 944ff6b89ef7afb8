#include "camera/follow_lens.h"

#include <algorithm>
#include <cmath>

#include "camera/camera_smooth_follow_with_rotation.h"
#include "camera/see_through.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"

namespace {

constexpr float kNearest = 1.0f;     // the view comes no closer to the followed point
constexpr float kBodyInset = 0.75f;  // a body box's corners drawn in toward its middle

struct Sphere {
  eng::vec3 centre{0};
  float radius = 0;
};

// A sphere round every point.
Sphere around(const std::vector<eng::vec3>& points) {
  eng::vec3 low = points.front(), high = points.front();
  for (const eng::vec3 p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return {(low + high) * 0.5f, glm::length(high - low) * 0.5f};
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
  std::vector<eng::vec3> points = dinosaurPoints(look);
  points.push_back(wanted);
  gatherNearby(points);
  points.pop_back();

  const float clear = clearDistance(look, wanted, reach);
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
  fadeWallsInTheWay(eye, points, eng::time().delta());
}

// The buildings of this world whose bounds reach the stretch of the city the view's lines run
// through: every test of the frame is made against these few.
void FollowLens::gatherNearby(const std::vector<eng::vec3>& points) {
  nearby_.clear();
  const Sphere reach = around(points);
  for (SeeThrough* building : SeeThrough::live()) {
    if (&building->world() != &world()) continue;
    const SeeThrough::SightBox& box = building->sightBox();
    if (box.radius < 0) continue;
    const float apart = reach.radius + box.radius;
    const eng::vec3 offset = box.sphereCentre - reach.centre;
    if (glm::dot(offset, offset) <= apart * apart) nearby_.push_back(building);
  }
}

// How far from the followed point, along the line to the view, the view may stand: all the way
// unless it would end inside a building, then just in front of that building's wall.
float FollowLens::clearDistance(eng::vec3 look, eng::vec3 wanted, float reach) const {
  float clear = reach;
  for (SeeThrough* building : nearby_) {
    const SeeThrough::SightBox& box = building->sightBox();
    if (!contains(box, wanted)) continue;  // the view passes through it, or misses it
    if (const std::optional<float> entry = entryAlong(box, look, wanted)) {
      clear = std::min(clear, std::max(*entry * reach - Clearance, kNearest));
    }
  }
  return clear;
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

void FollowLens::fadeWallsInTheWay(eng::vec3 eye, const std::vector<eng::vec3>& points, float dt) {
  inTheWay_.clear();
  for (SeeThrough* building : nearby_) {
    const SeeThrough::SightBox& box = building->sightBox();
    const bool across = std::any_of(points.begin(), points.end(), [&](eng::vec3 point) {
      return entryAlong(box, eye, point).has_value();
    });
    if (across) inTheWay_.push_back(&building->gameObject());
  }
  fader_.update(inTheWay_, dt);
}
