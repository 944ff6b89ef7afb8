/*
 * Each late frame gathers the trees near the camera or near its line of sight to the dinosaur,
 * using sphere overlaps, and hands them to the fader. The list is rebuilt from nothing every time,
 * so a tree that no longer overlaps simply drops out of it.
 */
#include "forest/canopy_fader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

namespace {

// Standing or fallen, with or without the body of a knock.
bool isTree(const eng::GameObject& object) {
  return object.compareTag("Tree") || object.compareTag("SecondHit");
}

}  // namespace

void CanopyFader::describe(eng::ClassInfo<CanopyFader>& c) {
  c.name("CanopyFader")
      .field("Dinosaur", &CanopyFader::Dinosaur)
      .field("LookHeight", &CanopyFader::LookHeight)
      .field("NearRadius", &CanopyFader::NearRadius)
      .field("LineRadius", &CanopyFader::LineRadius);
}

void CanopyFader::onLateFrame() {
  inTheWay_.clear();
  const eng::vec3 eye = transform().position();
  const eng::vec3 look = Dinosaur->transform().position() + eng::vec3(0, LookHeight, 0);
  collect(eye, NearRadius);
  // Spheres along the line of sight, overlapping, short of the dinosaur itself.
  const float length = glm::distance(eye, look);
  // Rounding up keeps the centres at most LineRadius apart; LineRadius must be above zero. A
  // length of 10 with radius 4 gives 3 steps, so spheres sit at 1/3 and 2/3 of the way.
  const int steps = static_cast<int>(std::ceil(length / LineRadius));
  for (int i = 1; i < steps; ++i) {
    collect(glm::mix(eye, look, static_cast<float>(i) / static_cast<float>(steps)), LineRadius);
  }
  fader_.update(inTheWay_, eng::time().delta());
}

void CanopyFader::collect(eng::vec3 centre, float radius) {
  for (const eng::Collider* collider : eng::overlapSphere(centre, radius)) {
    eng::GameObject& object = collider->gameObject();
    if (!isTree(object)) continue;
    // Neighbouring spheres overlap and can find the same tree again, but the fader gets it once.
    if (std::find(inTheWay_.begin(), inTheWay_.end(), &object) == inTheWay_.end()) {
      inTheWay_.push_back(&object);
    }
  }
}
