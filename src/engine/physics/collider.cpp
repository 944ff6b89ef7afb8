/*
 * Ties a collider component to the physics system: going live adds it, going dead or detaching
 * removes it. In between, setters reach the world through physics(), which yields null unless both
 * a system and an id are set.
 */
#include "engine/physics/collider.h"

#include "engine/core/current_world.h"
#include "engine/physics/physics_system.h"

namespace eng {

void Collider::setTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  if (PhysicsWorld* world = physics()) world->setTrigger(id_, trigger);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!physics()) return nullptr;
  return system_->body(system_->physics().bodyOf(id_));
}

void Collider::onLive(bool live) {
  if (live) {
    PhysicsSystem::of(world()).add(*this);
  } else if (system_) {
    system_->remove(*this);
  }
}

void Collider::onDetach() {
  if (system_) system_->remove(*this);
}

void Collider::rebuild() {
  // A mesh set after the collider went live creates it now.
  if (!system_ || !isActiveAndEnabled()) return;
  // Taken before the removal, so that the add does not depend on system_ afterwards.
  PhysicsSystem& system = *system_;
  system.remove(*this);
  system.add(*this);
}

PhysicsWorld* Collider::physics() const {
  return system_ && !id_.isNull() ? &system_->physics() : nullptr;
}

}  // namespace eng
