/*
 * Stores a box's centre and size and forwards each change to the physics world while the collider
 * exists there; until then the values wait in the fields for create to copy them into a
 * description.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/physics_world.h"

namespace eng {

void BoxCollider::setCenter(vec3 center) {
  center_ = center;
  if (PhysicsWorld* world = physics()) world->setBox(physicsId(), center_, size_);
}

void BoxCollider::setSize(vec3 size) {
  size_ = size;
  // Resized in place: overlaps it already had are not reported again.
  if (PhysicsWorld* world = physics()) world->setBox(physicsId(), center_, size_);
}

ColliderId BoxCollider::create(PhysicsWorld& world, const Pose& pose, int layer,
                               std::uint64_t owner) const {
  BoxDesc box;
  box.centre = center_;
  box.size = size_;
  box.trigger = isTrigger();
  box.layer = layer;
  box.owner = owner;
  box.pose = pose;
  return world.addBox(box);
}

}  // namespace eng
