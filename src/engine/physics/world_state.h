#pragma once
// Inside of PhysicsWorld: the collider and body records, the Bullet scene and the event lists.
// Only the physics module's sources include this.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/bullet_scene.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/force_modes.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/object_tag.h"
#include "engine/physics/physics_world.h"

namespace eng {

enum class ColliderKind { Box, Mesh };

struct MeshData {
  std::vector<vec3> vertices;
  std::vector<std::uint32_t> indices;
  std::unique_ptr<btTriangleIndexVertexArray> array;
};

struct ColliderRecord {
  std::uint32_t generation = 0;
  bool alive = false;
  ColliderKind kind = ColliderKind::Box;
  vec3 centre{0};
  vec3 size{1};
  bool trigger = false;
  bool enabled = true;
  int layer = 0;
  std::uint64_t owner = 0;
  Pose pose;       // world pose while standalone
  BodyId body;     // set while attached
  Pose local;      // pose relative to the body's object while attached
  int child = -1;  // index in the body's compound while it is one of its solids
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // standalone or riding trigger, while in the world
  std::unique_ptr<MeshData> mesh;
  std::vector<std::uint32_t> ignoring;  // collider slots it passes through

  bool attached() const { return !body.isNull(); }
  bool isCompoundPart() const {
    return attached() && enabled && !trigger && kind == ColliderKind::Box;
  }
};

struct BodyRecord {
  std::uint32_t generation = 0;
  bool alive = false;
  std::uint64_t owner = 0;
  int layer = 0;  // shared by every attached collider
  BodySettings settings;
  vec3 scale{1};
  vec3 centreOfMass{0};  // in the object's frame
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  std::vector<ColliderId> colliders;
  std::vector<std::uint32_t> childColliders;  // compound child index -> collider slot
  PendingPushes pending;
  vec3 velocityBeforeStep{0};

  bool dynamic() const { return !settings.kinematic; }
  Motion motion() const { return settings.kinematic ? Motion::Kinematic : Motion::Dynamic; }
};

struct PhysicsWorld::State final : ColliderResolver, PairExclusions {
  explicit State(vec3 gravity) : scene(layers, *this, btVector3(gravity.x, gravity.y, gravity.z)) {}
  ~State();

  LayerTable layers;
  BulletScene scene;
  std::vector<ColliderRecord> colliders;
  std::vector<std::uint32_t> freeColliders;
  std::vector<BodyRecord> bodies;
  std::vector<std::uint32_t> freeBodies;
  std::vector<std::uint32_t> awakenedStatics;  // statics active for the next step only
  // Dynamic bodies asleep after the last step: only they need waking when a static moves.
  // A handful are checked box against box; with many, every dynamic body is.
  std::vector<std::uint32_t> sleepers;  // body slots; checked again when used
  static constexpr std::size_t kFewSleepers = 32;
  std::vector<std::uint32_t> pendingBodies;  // bodies with pushes for the next step
  ContactTracker tracker;
  std::vector<ContactBegin> contacts;
  std::vector<TriggerEnter> triggers;
  std::vector<BodyId> moved;
  std::size_t ignoredPairs = 0;

  btDiscreteDynamicsWorld& world() { return scene.world(); }

  ColliderRecord* find(ColliderId id);
  const ColliderRecord* find(ColliderId id) const;
  BodyRecord* find(BodyId id);
  const BodyRecord* find(BodyId id) const;
  ColliderId colliderId(std::uint32_t slot) const { return {slot, colliders[slot].generation}; }
  BodyId bodyId(std::uint32_t slot) const { return {slot, bodies[slot].generation}; }
  std::uint32_t newColliderSlot();
  std::uint32_t newBodySlot();

  int colliderAt(const btCollisionObject& object, int childIndex) const override;
  ColliderSide sideOf(std::uint32_t colliderSlot) const;

  // Ignored pairs: any collider of one object against any of the other.
  bool excluded(const btCollisionObject& object0, const btCollisionObject& object1) const override;
  bool ignores(std::uint32_t slot0, std::uint32_t slot1) const;
  // The Bullet object a collider takes part through: its own, or its body's.
  btCollisionObject* carrier(std::uint32_t slot);
  // Drops every ignored pair of a collider that leaves the world.
  void forgetIgnores(std::uint32_t slot);

  // The object frame of a body (its pose without scale), from the centre-of-mass transform.
  btTransform objectFrame(const BodyRecord& body) const;
  // A collider's frame relative to its body's object frame, and its effective scale.
  btTransform localFrame(const ColliderRecord& collider, const BodyRecord& body) const;
  vec3 effectiveScale(const ColliderRecord& collider) const;
  // World frame of a collider's shape (box centre included).
  btTransform shapeFrame(const ColliderRecord& collider) const;
  Pose worldPose(const ColliderRecord& collider) const;

  // Takes the collider out of Bullet and puts it back as its flags say now. Compound parts
  // rebuild their body.
  void refresh(std::uint32_t slot);
  void takeOut(std::uint32_t slot);
  void putIn(std::uint32_t slot);
  void rebuildBody(std::uint32_t bodySlot);
  void placeRidingTriggers(const BodyRecord& body);
  void applySettings(BodyRecord& body);
  // A moved static joins the next step's collision pass, and wakes sleepers it may now touch.
  void awaken(std::uint32_t colliderSlot);

  void applyPendingPushes(float dt);
  void afterStep();
  void collectEvents();
};

std::unique_ptr<btCollisionShape> makeBoxShape(vec3 halfExtents);
btTransform translation(vec3 offset);

}  // namespace eng
