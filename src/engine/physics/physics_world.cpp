/*
 * Keeps the collider side of the physics world: boxes and static meshes, their poses, layers and
 * ignored pairs. A call looks its id up in the shared State, edits the plain ColliderRecord, and
 * then has State bring the Bullet objects in line with putIn, takeOut, refresh or rebuildBody. A
 * standalone collider has a pose of its own, while an attached one gets its pose from its body and
 * a local offset, so moving it or changing its layer goes through the body.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/world_state.h"

namespace eng {

namespace {

// An out-of-range layer falls back to 0, not to the nearest valid one: 40 becomes 0 rather than
// 31.
int checkedLayer(int layer) {
  if (layer >= 0 && layer < kLayerCount) return layer;
  logWarning("physics: layer " + std::to_string(layer) + " is outside 0..31, using 0");
  return 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld(vec3 gravity) : state_(std::make_unique<State>(gravity)) {}

PhysicsWorld::~PhysicsWorld() = default;

// ---- colliders ---------------------------------------------------------------------------

ColliderId PhysicsWorld::addBox(const BoxDesc& box) {
  State& s = *state_;
  const std::uint32_t slot = s.newColliderSlot();
  ColliderRecord& collider = s.colliders[slot];
  collider.kind = ColliderKind::Box;
  collider.centre = box.centre;
  collider.size = box.size;
  collider.trigger = box.trigger;
  collider.enabled = box.enabled;
  collider.layer = checkedLayer(box.layer);
  collider.owner = box.owner;
  collider.pose = box.pose;
  // Goes last, once the record holds the kind, size, flags, layer and pose that the collider
  // enters the world with.
  s.putIn(slot);
  return s.colliderId(slot);
}

ColliderId PhysicsWorld::addMesh(std::vector<vec3> vertices, std::vector<std::uint32_t> indices,
                                 const Pose& pose, int layer, std::uint64_t owner) {
  // Checked before a slot is claimed, so a refused mesh leaves nothing behind. With 4 vertices the
  // highest usable index is 3, and 7 indices are refused because they leave a partial triangle.
  const bool indicesFit = std::all_of(indices.begin(), indices.end(),
                                      [&](std::uint32_t i) { return i < vertices.size(); });
  if (indices.empty() || indices.size() % 3 != 0 || !indicesFit) {
    logError("physics: [mesh collider] needs whole triangles indexing its vertices");
    return {};
  }
  State& s = *state_;
  const std::uint32_t slot = s.newColliderSlot();
  ColliderRecord& collider = s.colliders[slot];
  collider.kind = ColliderKind::Mesh;
  collider.layer = checkedLayer(layer);
  collider.owner = owner;
  collider.pose = pose;
  collider.mesh = std::make_unique<MeshData>();
  MeshData& mesh = *collider.mesh;
  mesh.vertices = std::move(vertices);
  mesh.indices = std::move(indices);
  // Bullet keeps these raw pointers and does not copy the data, so the vectors are moved into the
  // record's MeshData first and must not be resized while the shape exists.
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
  part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
  part.m_numVertices = static_cast<int>(mesh.vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices.data());
  part.m_vertexStride = sizeof(vec3);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  mesh.array = std::make_unique<btTriangleIndexVertexArray>();
  mesh.array->addIndexedMesh(part, PHY_INTEGER);
  // The shape in turn refers to mesh.array, which has to outlive it. The flag asks for a
  // quantized, more compact bounding tree.
  collider.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.array.get(), true);
  s.putIn(slot);
  return s.colliderId(slot);
}

void PhysicsWorld::removeCollider(ColliderId id) {
  State& s = *state_;
  ColliderRecord* collider = s.find(id);
  if (!collider) return;
  // Detaching rebuilds the body without this shape and puts the collider back as a standalone one,
  // which takeOut below then removes like any other.
  if (collider->attached()) detach(id);
  s.takeOut(id.slot);
  // Touches and ignored pairs are kept by slot, so the next collider to use this slot would
  // inherit them if they stayed.
  s.tracker.forget(id.slot);
  s.forgetIgnores(id.slot);
  // The generation outlives the reset; back at its default, it could let an old id match a later
  // collider in this slot.
  const std::uint32_t generation = collider->generation;
  *collider = ColliderRecord{};
  collider->generation = generation;
  s.freeColliders.push_back(id.slot);
}

bool PhysicsWorld::contains(ColliderId id) const {
  return state_->find(id) != nullptr;
}

void PhysicsWorld::setPose(ColliderId id, const Pose& pose) {
  State& s = *state_;
  ColliderRecord* collider = s.find(id);
  if (!collider) return;
  if (collider->attached()) {
    // The body's pose is whatever puts this collider at `pose`.
    const quat bodyRotation = pose.rotation * glm::inverse(collider->local.rotation);
    const vec3 bodyScale = pose.scale / collider->local.scale;
    // Solves position = bodyPosition + bodyRotation * (bodyScale * local.position) for the body.
    // With body scale 2, no rotation and a local position of (1, 0, 0), a target of (5, 0, 0) puts
    // the body at (3, 0, 0).
    const vec3 bodyPosition = pose.position - bodyRotation * (bodyScale * collider->local.position);
    setPose(collider->body, Pose{bodyPosition, bodyRotation, bodyScale});
    return;
  }
  // Compared before the stored pose is overwritten. A plain move only needs a new transform, but a
  // new scale changes the shape itself.
  const bool rescaled = pose.scale != collider->pose.scale;
  collider->pose = pose;
  if (!collider->object) return;
  if (rescaled) {
    s.refresh(id.slot);
    return;
  }
  collider->object->setWorldTransform(s.shapeFrame(*collider));
  // Bodies asleep against this collider would not notice by themselves that it has moved.
  s.awaken(id.slot);
}

Pose PhysicsWorld::pose(ColliderId id) const {
  const ColliderRecord* collider = state_->find(id);
  return collider ? state_->worldPose(*collider) : Pose{};
}

void PhysicsWorld::setBox(ColliderId id, vec3 centre, vec3 size) {
  ColliderRecord* collider = state_->find(id);
  if (!collider || collider->kind != ColliderKind::Box) return;
  if (collider->centre == centre && collider->size == size) return;
  collider->centre = centre;
  collider->size = size;
  state_->refresh(id.slot);
}

vec3 PhysicsWorld::boxCentre(ColliderId id) const {
  const ColliderRecord* collider = state_->find(id);
  return collider ? collider->centre : vec3(0);
}

vec3 PhysicsWorld::boxSize(ColliderId id) const {
  const ColliderRecord* collider = state_->find(id);
  return collider ? collider->size : vec3(0);
}

void PhysicsWorld::setTrigger(ColliderId id, bool trigger) {
  ColliderRecord* collider = state_->find(id);
  if (!collider || collider->trigger == trigger) return;
  collider->trigger = trigger;
  state_->refresh(id.slot);
}

bool PhysicsWorld::isTrigger(ColliderId id) const {
  const ColliderRecord* collider = state_->find(id);
  return collider && collider->trigger;
}

void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
  ColliderRecord* collider = state_->find(id);
  if (!collider || collider->enabled == enabled) return;
  collider->enabled = enabled;
  // Clearing the remembered touches is what lets a later enable report them as new.
  if (!enabled) state_->tracker.forget(id.slot);
  state_->refresh(id.slot);
}

bool PhysicsWorld::isEnabled(ColliderId id) const {
  const ColliderRecord* collider = state_->find(id);
  return collider && collider->enabled;
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
  State& s = *state_;
  ColliderRecord* collider = s.find(id);
  if (!collider) return;
  layer = checkedLayer(layer);
  // A standalone collider has a null body id, so this lookup fails and the code below handles its
  // own layer.
  if (BodyRecord* body = s.find(collider->body)) {
    if (body->layer == layer) return;
    body->layer = layer;
    for (ColliderId part : body->colliders) s.colliders[part.slot].layer = layer;
    s.rebuildBody(collider->body.slot);
    return;
  }
  if (collider->layer == layer) return;
  collider->layer = layer;
  s.refresh(id.slot);
}

int PhysicsWorld::layer(ColliderId id) const {
  const ColliderRecord* collider = state_->find(id);
  return collider ? collider->layer : 0;
}

std::uint64_t PhysicsWorld::owner(ColliderId id) const {
  const ColliderRecord* collider = state_->find(id);
  return collider ? collider->owner : 0;
}

BodyId PhysicsWorld::bodyOf(ColliderId id) const {
  const ColliderRecord* collider = state_->find(id);
  return collider ? collider->body : BodyId{};
}

// ---- layers ------------------------------------------------------------------------------

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  State& s = *state_;
  if (s.layers.collide(a, b) == collide) return;
  s.layers.set(a, b, collide);
  // Pairs are filtered when the broadphase makes them, so every proxy is made again.
  btCollisionObjectArray& objects = s.world().getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) s.world().refreshBroadphaseProxy(objects[i]);
  for (std::uint32_t slot = 0; slot < s.colliders.size(); ++slot)
    if (s.colliders[slot].alive && !s.colliders[slot].attached()) s.awaken(slot);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  return state_->layers.collide(a, b);
}

// ---- ignored pairs -----------------------------------------------------------------------

void PhysicsWorld::ignoreCollision(ColliderId a, ColliderId b, bool ignore) {
  State& s = *state_;
  if (!s.find(a) || !s.find(b) || a.slot == b.slot) return;
  // Keeps a repeated call from listing the pair twice or throwing ignoredPairs off.
  if (s.ignores(a.slot, b.slot) == ignore) return;
  if (ignore) {
    // Each side lists the other, so the pair can be found from either slot; ignoredPairs still
    // counts it once.
    s.colliders[a.slot].ignoring.push_back(b.slot);
    s.colliders[b.slot].ignoring.push_back(a.slot);
    ++s.ignoredPairs;
  } else {
    std::erase(s.colliders[a.slot].ignoring, b.slot);
    std::erase(s.colliders[b.slot].ignoring, a.slot);
    --s.ignoredPairs;
  }
  // Pairs are filtered when the broadphase makes them: remake both sides' proxies, which also
  // drops a contact the two have now.
  for (const std::uint32_t slot : {a.slot, b.slot}) {
    // The carrier is the Bullet object holding this collider's shape: its own object if it has
    // one, otherwise that of its body.
    btCollisionObject* object = s.carrier(slot);
    // Without a broadphase proxy there are no pairs to remake.
    if (!object || !object->getBroadphaseHandle()) continue;
    s.world().refreshBroadphaseProxy(object);
    if (s.colliders[slot].object) {
      s.awaken(slot);
    } else {
      // The collider has no object of its own here, so its body is woken directly and can react to
      // the changed pair.
      object->activate(true);
    }
  }
}

bool PhysicsWorld::collisionIgnored(ColliderId a, ColliderId b) const {
  const State& s = *state_;
  return s.find(a) && s.find(b) && s.ignores(a.slot, b.slot);
}

}  // namespace eng
