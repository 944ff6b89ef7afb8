/*
 * Keeps the list of shown buildings and tests lines and points against their boxes. sightBox()
 * caches a building's box and rebuilds it when the transform's change stamp differs. entryAlong()
 * and contains() carry world points through toLocal into the box's own space, where even a rotated
 * building is a plain axis-aligned box.
 */
#include "camera/see_through.h"

#include <algorithm>
#include <cmath>

#include "engine/core/components.h"
#include "engine/physics/box_collider.h"

namespace {

std::vector<SeeThrough*>& registry() {
  static std::vector<SeeThrough*> buildings;
  return buildings;
}

}  // namespace

const std::vector<SeeThrough*>& SeeThrough::live() {
  return registry();
}

void SeeThrough::onShown() {
  if (std::find(registry().begin(), registry().end(), this) == registry().end()) {
    registry().push_back(this);
  }
}

void SeeThrough::onHidden() {
  std::erase(registry(), this);
}

const SeeThrough::SightBox& SeeThrough::sightBox() {
  const eng::Transform& at = transform();
  if (at.changeStamp() == stamp_) return box_;
  // Stored before the collider lookup, so a building without one is remembered too, with radius
  // -1, until its transform changes.
  stamp_ = at.changeStamp();
  box_ = {};
  const auto* collider = gameObject().getComponent<eng::BoxCollider>();
  if (!collider) return box_;
  const eng::mat4& toWorld = at.localToWorld();
  box_.toLocal = glm::inverse(toWorld);
  box_.centre = collider->center();
  box_.half = collider->size() * 0.5f;
  box_.sphereCentre = eng::vec3(toWorld * eng::vec4(box_.centre, 1));
  box_.radius = glm::length(eng::vec3(toWorld * eng::vec4(box_.half, 0)));
  // Four corners are enough, because the other four are their opposites and lie equally far from
  // the centre.
  for (int axis = 0; axis < 3; ++axis) {  // a rotated box: the longest reach of its corners
    eng::vec3 corner = box_.half;
    corner[axis] = -corner[axis];
    box_.radius = std::max(box_.radius, glm::length(eng::vec3(toWorld * eng::vec4(corner, 0))));
  }
  return box_;
}

std::optional<float> entryAlong(const SeeThrough::SightBox& box, eng::vec3 from, eng::vec3 to) {
  if (box.radius < 0) return std::nullopt;
  const eng::vec3 a = eng::vec3(box.toLocal * eng::vec4(from, 1)) - box.centre;
  const eng::vec3 d = eng::vec3(box.toLocal * eng::vec4(to, 1)) - box.centre - a;
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    // The line runs parallel to this pair of faces: it lies between them all the way or misses,
    // and dividing by d would blow up.
    if (std::abs(d[axis]) < 1e-9f) {
      if (std::abs(a[axis]) > box.half[axis]) return std::nullopt;
      continue;
    }
    // With half 1, a -3 and d 4 the line enters at 0.5 and leaves at 1.
    float t0 = (-box.half[axis] - a[axis]) / d[axis];
    float t1 = (box.half[axis] - a[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

bool contains(const SeeThrough::SightBox& box, eng::vec3 point) {
  if (box.radius < 0) return false;
  const eng::vec3 local = eng::vec3(box.toLocal * eng::vec4(point, 1)) - box.centre;
  // Strict comparisons: a point exactly on a face counts as outside.
  return std::abs(local.x) < box.half.x && std::abs(local.y) < box.half.y &&
         std::abs(local.z) < box.half.z;
}
