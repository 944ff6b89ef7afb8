#pragma once
// Makes its object dynamic (or kinematic): the colliders on it and on children without a body
// of their own move as one body. Settings may be changed at any time; velocities and forces act
// only while the body is live. Removing the component (or destroying it after a delay, as
// knocked props do) leaves the colliders static where the body came to rest.

#include <cstdint>
#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace eng {

class PhysicsSystem;

class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other) : Component(other), settings_(other.settings_) {}

  float mass() const { return settings_.mass; }
  void setMass(float mass);
  bool isKinematic() const { return settings_.kinematic; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return settings_.useGravity; }
  void setUseGravity(bool useGravity);
  float drag() const { return settings_.drag; }
  void setDrag(float drag);
  float angularDrag() const { return settings_.angularDrag; }
  void setAngularDrag(float drag);
  AxisFlags freezePosition() const { return settings_.freezePosition; }
  void setFreezePosition(AxisFlags frozen);
  AxisFlags freezeRotation() const { return settings_.freezeRotation; }
  void setFreezeRotation(AxisFlags frozen);
  const BodySettings& settings() const { return settings_; }

  vec3 velocity() const;
  void setVelocity(vec3 velocity);
  vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(vec3 velocity);
  bool isSleeping() const;
  void wakeUp();

  // Applied at the next physics step; see ForceMode.
  void addForce(vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(vec3 torque, ForceMode mode = ForceMode::Force);
  // See PhysicsWorld::addExplosionForce.
  void addExplosionForce(float strength, vec3 centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // Null while the body is not live.
  BodyId physicsId() const { return id_; }

 protected:
  void onLive(bool live) override;
  void onDetach() override;

 private:
  friend class PhysicsSystem;

  void applySettings();

  BodySettings settings_;
  PhysicsSystem* system_ = nullptr;
  BodyId id_;
  Pose syncedPose_;  // the object's pose last pushed into or read from the world
  std::uint64_t syncedStamp_ = UINT64_MAX;  // its transform's change stamp at that time
  int syncedLayer_ = 0;
  std::size_t systemIndex_ = 0;
};

}  // namespace eng
