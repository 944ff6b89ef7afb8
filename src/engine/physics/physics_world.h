#pragma once
// The physics world: colliders, rigid bodies, stepping, contact and trigger events, queries.
// It knows nothing of scene objects; colliders and bodies carry opaque owner keys that come back
// in events and hits.
//
// Colliders are standalone (static, posed by setPose) or attached to a body, whose pose they
// share through a local offset. Attached solid colliders form the body's compound shape;
// attached triggers ride along as separate volumes. Mesh colliders are always static.
//
// Events: after each step, contactBegins() lists the pairs of colliders that touch now and did
// not after the previous step, where at least one side sits on a dynamic (non-kinematic) body and
// neither is a trigger; triggerEnters() lists every collider that started overlapping a trigger,
// bodies or not. Disabled colliders take no part in anything and drop out of the touching sets,
// so enabling one that already touches something reports it again. Teleporting (setPose) counts
// as movement: a body set into a static collider reports one contact after the next step.
//
// Forces are collected and applied at the start of the next step, so velocities read back
// unchanged until then.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/debug_view.h"
#include "engine/physics/physics_types.h"

namespace eng {

class LayerTable;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(vec3 gravity = {0, -9.81f, 0});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Colliders. Operations on a missing id are ignored (getters return defaults).
  ColliderId addBox(const BoxDesc& box);
  // A static triangle mesh: three indices per triangle into `vertices`, in the mesh's own space.
  ColliderId addMesh(std::vector<vec3> vertices, std::vector<std::uint32_t> indices,
                     const Pose& pose, int layer = 0, std::uint64_t owner = 0);
  void removeCollider(ColliderId id);
  bool contains(ColliderId id) const;

  // The world pose; for an attached collider, setting it moves the whole body.
  void setPose(ColliderId id, const Pose& pose);
  Pose pose(ColliderId id) const;
  void setBox(ColliderId id, vec3 centre, vec3 size);
  vec3 boxCentre(ColliderId id) const;
  vec3 boxSize(ColliderId id) const;
  void setTrigger(ColliderId id, bool trigger);
  bool isTrigger(ColliderId id) const;
  void setEnabled(ColliderId id, bool enabled);
  bool isEnabled(ColliderId id) const;
  // Colliders attached to one body share a layer: setting one sets them all.
  void setLayer(ColliderId id, int layer);
  int layer(ColliderId id) const;
  std::uint64_t owner(ColliderId id) const;
  BodyId bodyOf(ColliderId id) const;

  // Bodies. The pose is the owning object's pose (not the centre of mass).
  BodyId addBody(std::span<const ColliderId> colliders, const Pose& pose,
                 const BodySettings& settings = {}, std::uint64_t owner = 0);
  // `local` is the collider's pose relative to the body's object, in its (scaled) local space.
  void attach(BodyId body, ColliderId collider, const Pose& local = {});
  // The collider stays where it is, as a static collider.
  void detach(ColliderId collider);
  // Attached colliders become static colliders at the body's current pose.
  void removeBody(BodyId id);
  bool contains(BodyId id) const;
  std::uint64_t owner(BodyId id) const;
  std::span<const ColliderId> colliders(BodyId id) const;

  void setPose(BodyId id, const Pose& pose);  // teleports; velocity is kept
  Pose pose(BodyId id) const;
  vec3 centreOfMass(BodyId id) const;  // world position
  const BodySettings& settings(BodyId id) const;
  void setSettings(BodyId id, const BodySettings& settings);
  void setMass(BodyId id, float mass);
  void setKinematic(BodyId id, bool kinematic);
  void setUseGravity(BodyId id, bool useGravity);

  vec3 velocity(BodyId id) const;
  void setVelocity(BodyId id, vec3 velocity);
  vec3 angularVelocity(BodyId id) const;  // radians per second
  void setAngularVelocity(BodyId id, vec3 velocity);
  bool isSleeping(BodyId id) const;
  void wakeUp(BodyId id);

  void addForce(BodyId id, vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(BodyId id, vec3 torque, ForceMode mode = ForceMode::Force);
  // A push away from `centre` (taken `upwardsModifier` units lower for the direction only), of
  // `strength` at the centre falling off linearly to 0 at `radius`, measured to the closest point
  // of the body's solid colliders. Nothing beyond the radius; radius 0 means no fall-off.
  void addExplosionForce(BodyId id, float strength, vec3 centre, float radius,
                         float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

  // The layer-pair table. Changing it re-sorts existing pairs.
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // Two colliders that pass through each other (or stop doing so): no contact, no push, no
  // contact event between them, whatever bodies they join later. Ending a touch they have now.
  // Forgotten when either collider is removed.
  void ignoreCollision(ColliderId a, ColliderId b, bool ignore = true);
  bool collisionIgnored(ColliderId a, ColliderId b) const;

  // Exactly one simulation step of `dt` seconds, then event detection.
  void step(float dt = Time::kPhysicsStep);
  std::span<const ContactBegin> contactBegins() const;
  std::span<const TriggerEnter> triggerEnters() const;
  // Dynamic bodies that moved in the last step (awake ones), for syncing transforms back.
  std::span<const BodyId> movedBodies() const;

  // Nearest non-trigger hit along the ray. `direction` need not be normalised.
  std::optional<RayHit> rayCast(vec3 origin, vec3 direction, float maxDistance,
                                LayerMask mask = kAllLayers) const;
  // Every non-trigger collider the ray passes into within `maxDistance`, nearest first, each
  // with the point where the ray enters it.
  std::vector<RayHit> rayCastAll(vec3 origin, vec3 direction, float maxDistance,
                                 LayerMask mask = kAllLayers) const;
  // Colliders overlapping the volume, in slot order, each once.
  std::vector<ColliderId> overlapSphere(vec3 centre, float radius, LayerMask mask = kAllLayers,
                                        TriggerQuery triggers = TriggerQuery::Ignore) const;
  std::vector<ColliderId> overlapBox(vec3 centre, vec3 halfExtents, quat rotation = {1, 0, 0, 0},
                                     LayerMask mask = kAllLayers,
                                     TriggerQuery triggers = TriggerQuery::Ignore) const;

  DebugView debugView() const;

  struct State;  // the records and Bullet objects; see world_state.h

 private:
  std::unique_ptr<State> state_;
};

}  // namespace eng
