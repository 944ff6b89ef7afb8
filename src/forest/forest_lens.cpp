/*
 * Each late frame takes one look point above the dinosaur and works from it in two passes. The
 * ground pass may lift the view; the tree pass then reads the view's position again, so it has to
 * come second or it would search around a place the view has left. Trees are gathered into a list
 * rebuilt from empty every frame, and the fader receives that list with the frame's time.
 */
#include "forest/forest_lens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/current_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace {

constexpr float kProbeHeight = 500;  // the ground is probed from this far above the view

// Standing or fallen, with or without the body of a knock.
bool isTree(const eng::GameObject& object) {
  // A knocked tree trades its "Tree" tag for "SecondHit", so both are accepted; the second tag is
  // not peculiar to trees.
  return object.compareTag("Tree") || object.compareTag("SecondHit");
}

}  // namespace

void ForestLens::describe(eng::ClassInfo<ForestLens>& c) {
  c.name("ForestLens")
      .field("Dinosaur", &ForestLens::Dinosaur)
      .field("Ground", &ForestLens::Ground)
      .field("LookHeight", &ForestLens::LookHeight)
      .field("GroundClearance", &ForestLens::GroundClearance)
      .field("NearRadius", &ForestLens::NearRadius)
      .field("LineRadius", &ForestLens::LineRadius);
}

void ForestLens::onLateFrame() {
  const eng::vec3 look = Dinosaur->transform().position() + eng::vec3(0, LookHeight, 0);
  if (Ground) keepAboveGround(look);
  fadeTreesInTheWay(look);
}

void ForestLens::keepAboveGround(eng::vec3 look) {
  const eng::vec3 eye = transform().position();
  const eng::vec3 probe = eye + eng::vec3(0, kProbeHeight, 0);
  // The ray starts 500 above the view and is 1000 long, so it reaches 500 below it and meets the
  // ground even when the view is already underneath. Without a hit on the ground the view stays
  // put.
  for (const eng::SceneRayHit& hit :
       eng::raycastAll(probe, eng::vec3(0, -1, 0), 2 * kProbeHeight)) {
    // Crowns and other objects along the ray are passed over; the first hit on the ground object
    // decides.
    if (hit.object != Ground.get()) continue;
    const float lowest = hit.point.y + GroundClearance;
    if (eye.y >= lowest) return;
    transform().setPosition({eye.x, lowest, eye.z});
    transform().lookAt(look);
    return;
  }
}

void ForestLens::fadeTreesInTheWay(eng::vec3 look) {
  inTheWay_.clear();
  const eng::vec3 eye = transform().position();
  collect(eye, NearRadius);
  // Spheres along the line of sight, overlapping, short of the dinosaur itself.
  const float length = glm::distance(eye, look);
  // A line of 30 with a radius of 4 gives ceil(7.5) = 8 steps: seven spheres 3.75 apart, the last
  // 3.75 short of the look point. A line no longer than the radius gives one step and no sphere.
  // LineRadius must be above zero, as it divides here.
  const int steps = static_cast<int>(std::ceil(length / LineRadius));
  for (int i = 1; i < steps; ++i) {
    collect(glm::mix(eye, look, static_cast<float>(i) / static_cast<float>(steps)), LineRadius);
  }
  fader_.update(inTheWay_, eng::time().delta());
}

void ForestLens::collect(eng::vec3 centre, float radius) {
  for (const eng::Collider* collider : eng::overlapSphere(centre, radius)) {
    eng::GameObject& object = collider->gameObject();
    if (!isTree(object)) continue;
    // Neighbouring spheres overlap and can return the same tree, so each object is entered once.
    if (std::find(inTheWay_.begin(), inTheWay_.end(), &object) == inTheWay_.end()) {
      inTheWay_.push_back(&object);
    }
  }
}
