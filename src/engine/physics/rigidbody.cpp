/*
 * Gives a scene object's component access to one body in the physics world. Setters change the
 * component's own settings and then send the whole set on, so the values last while no body
 * exists. Velocities, forces and sleep calls go straight to the world through the PhysicsSystem
 * and do nothing without one. The component joins that system when it goes live and leaves it when
 * it stops being live or is detached.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/current_world.h"
#include "engine/physics/physics_system.h"

namespace eng {

void Rigidbody::setMass(float mass) {
  settings_.mass = mass;
  applySettings();
}

void Rigidbody::setKinematic(bool kinematic) {
  settings_.kinematic = kinematic;
  applySettings();
}

void Rigidbody::setUseGravity(bool useGravity) {
  settings_.useGravity = useGravity;
  applySettings();
}

void Rigidbody::setDrag(float drag) {
  settings_.drag = drag;
  applySettings();
}

void Rigidbody::setAngularDrag(float drag) {
  settings_.angularDrag = drag;
  applySettings();
}

void Rigidbody::setFreezePosition(AxisFlags frozen) {
  settings_.freezePosition = frozen;
  applySettings();
}

void Rigidbody::setFreezeRotation(AxisFlags frozen) {
  settings_.freezeRotation = frozen;
  applySettings();
}

void Rigidbody::applySettings() {
  // Without a system or a body id the change stays in settings_ only.
  if (system_ && !id_.isNull()) system_->physics().setSettings(id_, settings_);
}

vec3 Rigidbody::velocity() const {
  // A null id is harmless here: the world treats it as missing and returns zero.
  return system_ ? system_->physics().velocity(id_) : vec3(0);
}

void Rigidbody::setVelocity(vec3 velocity) {
  if (system_) system_->physics().setVelocity(id_, velocity);
}

vec3 Rigidbody::angularVelocity() const {
  return system_ ? system_->physics().angularVelocity(id_) : vec3(0);
}

void Rigidbody::setAngularVelocity(vec3 velocity) {
  if (system_) system_->physics().setAngularVelocity(id_, velocity);
}

bool Rigidbody::isSleeping() const {
  return system_ && system_->physics().isSleeping(id_);
}

void Rigidbody::wakeUp() {
  if (system_) system_->physics().wakeUp(id_);
}

void Rigidbody::addForce(vec3 force, ForceMode mode) {
  if (system_) system_->physics().addForce(id_, force, mode);
}

void Rigidbody::addTorque(vec3 torque, ForceMode mode) {
  if (system_) system_->physics().addTorque(id_, torque, mode);
}

void Rigidbody::addExplosionForce(float strength, vec3 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (system_)
    system_->physics().addExplosionForce(id_, strength, centre, radius, upwardsModifier, mode);
}

void Rigidbody::onLive(bool live) {
  if (live) {
    PhysicsSystem::of(world()).add(*this);
  } else if (system_) {
    system_->remove(*this);
  }
}

void Rigidbody::onDetach() {
  // Covers a detach that reaches a component still held by the system.
  if (system_) system_->remove(*this);
}

}  // namespace eng
