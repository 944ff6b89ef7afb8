#pragma once
// Base of the collider components. A live collider (enabled, object active) has a collider in
// the physics world: static at its object's pose, or part of the nearest live Rigidbody on its
// object or a parent. Moving a static collider's object moves the collider at the next step.

#include <cstdint>
#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace eng {

class PhysicsSystem;
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);

  // The body that carries this collider, if any.
  Rigidbody* attachedRigidbody() const;
  // Null while the collider is not live.
  ColliderId physicsId() const { return id_; }

 protected:
  Collider() = default;
  Collider(const Collider& other) : Component(other), trigger_(other.trigger_) {}

  void onLive(bool live) override;
  void onDetach() override;
  // Creates this collider's shape in the world, static at `pose`.
  virtual ColliderId create(PhysicsWorld& world, const Pose& pose, int layer,
                            std::uint64_t owner) const = 0;
  // Re-creates the shape after a change of its fields.
  void rebuild();
  PhysicsWorld* physics() const;

 private:
  friend class PhysicsSystem;

  bool trigger_ = false;
  PhysicsSystem* system_ = nullptr;
  ColliderId id_;
  Pose syncedPose_;                         // the object's pose last pushed into the world
  std::uint64_t syncedStamp_ = UINT64_MAX;  // its transform's change stamp at that time
  int syncedLayer_ = 0;
  std::size_t systemIndex_ = 0;
};

}  // namespace eng
