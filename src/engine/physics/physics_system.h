#pragma once
// The physics system: owns the scene's PhysicsWorld and runs it inside the frame's fixed steps.
// Each step: transforms moved by code are pushed into the world (static colliders and bodies
// alike; a moved body is teleported), the world steps once, awake dynamic bodies write their
// poses back to their transforms, then contact-begin and trigger-enter events reach the
// behaviours on each collider's object and on the object that owns its body.
//
// Each side of a contact gets its own event: `collider` is its own collider, the normal points
// from the other collider toward it, and the relative velocity is its velocity minus the
// other's (taken before the step resolved the contact). Owner keys in the world are the
// components' object ids, so a collider destroyed in an earlier handler simply drops out.

#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/physics_world.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct SceneRayHit {
  vec3 point{0};
  vec3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;
  GameObject* object = nullptr;  // the collider's object
  Rigidbody* body = nullptr;     // the body carrying the collider, if any
};

class PhysicsSystem final : public System {
 public:
  // The world's physics system, added on first use.
  static PhysicsSystem& of(World& world);

  PhysicsWorld& physics() { return physics_; }
  const PhysicsWorld& physics() const { return physics_; }

  void physicsStep(World& world, float step) override;

  std::optional<SceneRayHit> raycast(vec3 origin, vec3 direction, float maxDistance,
                                     LayerMask mask = kAllLayers) const;
  // Every non-trigger collider along the ray, nearest first.
  std::vector<SceneRayHit> raycastAll(vec3 origin, vec3 direction, float maxDistance,
                                      LayerMask mask = kAllLayers) const;
  std::vector<Collider*> overlapSphere(vec3 centre, float radius, LayerMask mask = kAllLayers,
                                       TriggerQuery triggers = TriggerQuery::Ignore) const;
  std::vector<Collider*> overlapBox(vec3 centre, vec3 halfExtents, quat rotation = {1, 0, 0, 0},
                                    LayerMask mask = kAllLayers,
                                    TriggerQuery triggers = TriggerQuery::Ignore) const;
  void setLayersCollide(int a, int b, bool collide) { physics_.setLayersCollide(a, b, collide); }
  // See PhysicsWorld::ignoreCollision; colliders that are not live are left alone.
  void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);

  // The component behind a collider or body id, or nullptr once it is gone.
  Collider* collider(ColliderId id) const;
  Rigidbody* body(BodyId id) const;

 private:
  friend class Collider;
  friend class Rigidbody;

  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  // Joins a live collider to the nearest live body above it, if any.
  void attachToBody(Collider& collider);

  void pushTransforms();
  void pullTransforms();
  void dispatchEvents(World& world);

  PhysicsWorld physics_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
};

// Queries on the current world's physics, for game code.
std::optional<SceneRayHit> raycast(vec3 origin, vec3 direction, float maxDistance,
                                   LayerMask mask = kAllLayers);
std::vector<SceneRayHit> raycastAll(vec3 origin, vec3 direction, float maxDistance,
                                    LayerMask mask = kAllLayers);
std::vector<Collider*> overlapSphere(vec3 centre, float radius, LayerMask mask = kAllLayers,
                                     TriggerQuery triggers = TriggerQuery::Ignore);
void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);

}  // namespace eng
