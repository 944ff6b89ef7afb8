/*
 * Keeps the collider and body records in step with the Bullet objects that stand for them. Ids
 * resolve to records through slot and generation, and frame helpers derive world poses from a
 * body's centre-of-mass transform. A change to a collider goes through refresh: takeOut removes
 * its own object, then putIn adds it back alone or rebuildBody remakes the whole compound.
 * rebuildBody ends in applySettings, which returns the rigid body to the world, and then puts the
 * riding triggers in again. Records own the shapes and objects that Bullet holds by raw pointer,
 * so removal from the world has to come before release.
 */
#include "engine/physics/world_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/bullet_math.h"

namespace eng {

namespace {

// Unity-style drag (v /= 1 + drag * dt each step) as Bullet's per-second damping factor.
btScalar dampingFor(float drag) {
  if (drag <= 0) return 0;
  // Bullet scales velocity by (1 - damping)^dt. With h as the physics step, one step of h leaves
  // (1 + drag * h)^(-h / h), which is exactly the division by 1 + drag * h.
  return btScalar(1.0 - std::pow(1.0 + drag * Time::kPhysicsStep, -1.0 / Time::kPhysicsStep));
}

// Bullet multiplies velocity changes by these factors per axis, so 0 locks an axis and 1 leaves it
// free.
btVector3 freedom(AxisFlags frozen) {
  return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

// The smallest half extent over a compound's boxes.
float thinnestHalfExtent(const btCompoundShape& compound) {
  // An empty compound would return the largest float, so applySettings asks only when the body has
  // solids.
  float thinnest = std::numeric_limits<float>::max();
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    // The cast holds because rebuildBody puts nothing but makeBoxShape results into a compound.
    const auto& box = static_cast<const btBoxShape&>(*compound.getChildShape(i));
    const btVector3 half = box.getHalfExtentsWithMargin();
    thinnest = std::min({thinnest, half.x(), half.y(), half.z()});
  }
  return thinnest;
}

// Bullet by default multiplies the friction of both sides, so two surfaces at 0.6 meet with 0.36.
constexpr float kFriction = 0.6f;
constexpr float kSleepLinear = 0.15f;
constexpr float kSleepAngular = 0.15f;

// Bullet's box test, giving up at the first axis that parts them (most boxes are far apart).
bool boxesOverlap(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  for (int axis = 0; axis < 3; ++axis) {
    // The comparisons are strict, so boxes that merely share a face count as overlapping.
    if (a.m_aabbMin[axis] > b.m_aabbMax[axis] || a.m_aabbMax[axis] < b.m_aabbMin[axis]) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<btCollisionShape> makeBoxShape(vec3 halfExtents) {
  // Negative sizes or scales are mirrored to positive ones, and a flat box keeps a thickness,
  // since Bullet needs positive extents.
  const vec3 half = glm::max(glm::abs(halfExtents), vec3(1e-3f));
  auto box = std::make_unique<btBoxShape>(toBt(half));
  // Bullet keeps the margin inside the box; small props need a smaller one.
  const float smallest = std::min(half.x, std::min(half.y, half.z));
  // A smallest half extent of 0.5 gets the full 0.04, while 0.05 gets 0.025, so the margin takes
  // at most half of the box's thin side.
  box->setMargin(std::min(btScalar(0.04f), btScalar(smallest * 0.5f)));
  return box;
}

btTransform translation(vec3 offset) {
  return btTransform(btQuaternion::getIdentity(), toBt(offset));
}

// The record vectors are declared after the scene and so are destroyed before it. Without these
// removals the world would still point at freed objects while it shuts down.
PhysicsWorld::State::~State() {
  for (ColliderRecord& collider : colliders)
    if (collider.object) world().removeCollisionObject(collider.object.get());
  for (BodyRecord& body : bodies)
    if (body.rigid && body.rigid->isInWorld()) world().removeRigidBody(body.rigid.get());
}

// The returned pointer lasts only until the vector grows, so don't hold it across newColliderSlot.
ColliderRecord* PhysicsWorld::State::find(ColliderId id) {
  if (id.slot >= colliders.size()) return nullptr;
  ColliderRecord& record = colliders[id.slot];
  return record.alive && record.generation == id.generation ? &record : nullptr;
}

const ColliderRecord* PhysicsWorld::State::find(ColliderId id) const {
  return const_cast<State*>(this)->find(id);
}

BodyRecord* PhysicsWorld::State::find(BodyId id) {
  if (id.slot >= bodies.size()) return nullptr;
  BodyRecord& record = bodies[id.slot];
  return record.alive && record.generation == id.generation ? &record : nullptr;
}

const BodyRecord* PhysicsWorld::State::find(BodyId id) const {
  return const_cast<State*>(this)->find(id);
}

std::uint32_t PhysicsWorld::State::newColliderSlot() {
  std::uint32_t slot;
  if (!freeColliders.empty()) {
    slot = freeColliders.back();
    freeColliders.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(colliders.size());
    colliders.emplace_back();
  }
  // The generation is read before the reset wipes it. A slot last used at generation 4 comes back
  // as 5, so ids holding 4 no longer match. Wrapping round to 0 is turned into 1, so no live
  // record has generation 0.
  const std::uint32_t generation = colliders[slot].generation + 1;
  colliders[slot] = ColliderRecord{};
  colliders[slot].generation = generation == 0 ? 1 : generation;
  colliders[slot].alive = true;
  return slot;
}

std::uint32_t PhysicsWorld::State::newBodySlot() {
  std::uint32_t slot;
  if (!freeBodies.empty()) {
    slot = freeBodies.back();
    freeBodies.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(bodies.size());
    bodies.emplace_back();
  }
  const std::uint32_t generation = bodies[slot].generation + 1;
  bodies[slot] = BodyRecord{};
  bodies[slot].generation = generation == 0 ? 1 : generation;
  bodies[slot].alive = true;
  return slot;
}

// Standalone colliders and riding triggers carry their own slot and are settled first. For a body,
// the child index picks the solid.
int PhysicsWorld::State::colliderAt(const btCollisionObject& object, int childIndex) const {
  if (const int slot = colliderSlotOf(object); slot >= 0) return slot;
  const int bodySlot = bodySlotOf(object);
  if (bodySlot < 0) return -1;
  const std::vector<std::uint32_t>& children = bodies[bodySlot].childColliders;
  if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < children.size())
    return static_cast<int>(children[childIndex]);
  // A lone box may be the body's shape itself, with no usable child index, so the single solid is
  // the answer. With several solids an unusable index stays unresolved as -1.
  return children.size() == 1 ? static_cast<int>(children.front()) : -1;
}

ColliderSide PhysicsWorld::State::sideOf(std::uint32_t colliderSlot) const {
  const ColliderRecord& collider = colliders[colliderSlot];
  ColliderSide side{colliderId(colliderSlot), collider.owner, collider.body, 0};
  // An unattached collider leaves bodyOwner at 0.
  if (const BodyRecord* body = find(collider.body)) side.bodyOwner = body->owner;
  return side;
}

// Searches only slot0's list, which is enough because a pair is held on both sides; forgetIgnores
// relies on the same symmetry.
bool PhysicsWorld::State::ignores(std::uint32_t slot0, std::uint32_t slot1) const {
  const std::vector<std::uint32_t>& list = colliders[slot0].ignoring;
  return std::find(list.begin(), list.end(), slot1) != list.end();
}

bool PhysicsWorld::State::excluded(const btCollisionObject& object0,
                                   const btCollisionObject& object1) const {
  // The pair count spares the list building below while nothing is ignored.
  if (ignoredPairs == 0) return false;
  const auto slotsOf = [this](const btCollisionObject& object) -> std::vector<std::uint32_t> {
    if (const int slot = colliderSlotOf(object); slot >= 0)
      return {static_cast<std::uint32_t>(slot)};
    if (const int body = bodySlotOf(object); body >= 0) return bodies[body].childColliders;
    return {};
  };
  const std::vector<std::uint32_t> slots1 = slotsOf(object1);
  // One ignored pair parts the whole objects: if a body has solids 3 and 5 and static 9 ignores 5,
  // solid 3 passes through 9 as well.
  for (const std::uint32_t slot0 : slotsOf(object0)) {
    for (const std::uint32_t slot1 : slots1) {
      if (ignores(slot0, slot1)) return true;
    }
  }
  return false;
}

// A riding trigger yields its own object, other attached colliders yield the rigid body, and a
// standalone collider that is not in the world yields null.
btCollisionObject* PhysicsWorld::State::carrier(std::uint32_t slot) {
  ColliderRecord& collider = colliders[slot];
  if (collider.object) return collider.object.get();
  if (BodyRecord* body = find(collider.body)) return body->rigid.get();
  return nullptr;
}

void PhysicsWorld::State::forgetIgnores(std::uint32_t slot) {
  for (const std::uint32_t other : colliders[slot].ignoring) {
    // Erases from the other collider's list while walking this one, so a collider must not appear
    // in its own list. The count drops once per pair, not once per side.
    std::erase(colliders[other].ignoring, slot);
    --ignoredPairs;
  }
  colliders[slot].ignoring.clear();
}

btTransform PhysicsWorld::State::objectFrame(const BodyRecord& body) const {
  // Multiplying on the right turns the offset with the body. With the centre of mass at (0, 1, 0)
  // and an unrotated body at (0, 5, 0), the object's origin is (0, 4, 0).
  return body.rigid->getWorldTransform() * translation(-body.centreOfMass);
}

vec3 PhysicsWorld::State::effectiveScale(const ColliderRecord& collider) const {
  if (const BodyRecord* body = find(collider.body)) return body->scale * collider.local.scale;
  return collider.pose.scale;
}

btTransform PhysicsWorld::State::localFrame(const ColliderRecord& collider,
                                            const BodyRecord& body) const {
  const btTransform local(toBt(collider.local.rotation),
                          toBt(body.scale * collider.local.position));
  // The attachment offset takes the body's scale alone, the box centre the combined one. With body
  // scale 2, local x 1, local scale 3 and centre x 0.5, an unrotated box sits at 2 + 0.5 * 6 = 5.
  return local * translation(collider.centre * effectiveScale(collider));
}

btTransform PhysicsWorld::State::shapeFrame(const ColliderRecord& collider) const {
  if (const BodyRecord* body = find(collider.body))
    return objectFrame(*body) * localFrame(collider, *body);
  const btTransform frame = toBtTransform(collider.pose);
  // A mesh has no centre offset, and its scale is applied to the shape in putIn.
  if (collider.kind == ColliderKind::Mesh) return frame;
  return frame * translation(collider.centre * collider.pose.scale);
}

Pose PhysicsWorld::State::worldPose(const ColliderRecord& collider) const {
  const BodyRecord* body = find(collider.body);
  if (!body) return collider.pose;
  // The same chain as localFrame but without the box centre, because callers want the collider's
  // pose and not its shape's.
  const btTransform frame =
      objectFrame(*body) *
      btTransform(toBt(collider.local.rotation), toBt(body->scale * collider.local.position));
  return {toGlm(frame.getOrigin()), toGlm(frame.getRotation()), effectiveScale(collider)};
}

void PhysicsWorld::State::takeOut(std::uint32_t slot) {
  ColliderRecord& collider = colliders[slot];
  if (collider.object) {
    world().removeCollisionObject(collider.object.get());
    // The shape stays behind: a mesh reuses it in putIn, and a body's compound may still refer to
    // it until rebuilt.
    collider.object.reset();
  }
  collider.child = -1;
}

// Expects the collider to be out of the world already; replacing a live object here would free it
// while Bullet still points at it.
void PhysicsWorld::State::putIn(std::uint32_t slot) {
  ColliderRecord& collider = colliders[slot];
  if (!collider.enabled || collider.isCompoundPart()) return;  // parts live in the body's compound
  const BodyRecord* body = find(collider.body);
  if (collider.kind == ColliderKind::Box) {
    collider.shape = makeBoxShape(collider.size * effectiveScale(collider) * 0.5f);
  } else {
    collider.shape->setLocalScaling(toBt(glm::abs(collider.pose.scale)));
  }
  collider.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *collider.object;
  object.setCollisionShape(collider.shape.get());
  object.setWorldTransform(shapeFrame(collider));
  object.setFriction(kFriction);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still finds overlaps for such an object but does not push anything apart.
  if (collider.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  ObjectTag tag{collider.layer, collider.trigger, false, Motion::Static};
  if (body) {
    // A trigger riding on a body: it follows the body every step and stays in the collision pass.
    tag.motion = body->motion();
    setIdentity(object, static_cast<int>(slot), static_cast<int>(collider.body.slot), tag);
    world().addCollisionObject(&object);
    // Bullet skips pairs in which neither side is active, so a trigger allowed to sleep could miss
    // overlaps.
    object.forceActivationState(DISABLE_DEACTIVATION);
    return;
  }
  setIdentity(object, static_cast<int>(slot), -1, tag);
  world().addCollisionObject(&object);
  awaken(slot);
}

void PhysicsWorld::State::refresh(std::uint32_t slot) {
  // Needed for attached colliders too: a trigger turned solid becomes a compound child, and the
  // rebuild skips solids when it replaces riding objects, so its old object would linger.
  takeOut(slot);
  if (colliders[slot].attached()) {
    rebuildBody(colliders[slot].body.slot);
  } else {
    putIn(slot);
  }
}

void PhysicsWorld::State::rebuildBody(std::uint32_t bodySlot) {
  BodyRecord& body = bodies[bodySlot];
  // Read while centreOfMass still matches the rigid transform; after the centre changes, the same
  // call would give a shifted frame.
  const btTransform frame = objectFrame(body);
  if (body.rigid->isInWorld()) world().removeRigidBody(body.rigid.get());

  // Solid parts become compound children around their volume-weighted centre.
  struct Part {
    std::uint32_t slot;
    btTransform frame;
  };
  std::vector<Part> parts;
  vec3 weighted{0};
  float volume = 0;
  for (ColliderId id : body.colliders) {
    ColliderRecord& collider = colliders[id.slot];
    collider.child = -1;
    if (!collider.isCompoundPart()) continue;
    const vec3 size = glm::abs(collider.size * effectiveScale(collider));
    collider.shape = makeBoxShape(size * 0.5f);
    const btTransform local = localFrame(collider, body);
    const float partVolume = size.x * size.y * size.z;
    // Volumes 1 at x = 0 and 3 at x = 4 give (0 + 12) / 4 = 3, which places the children at -3 and
    // 1 around the new centre.
    weighted += toGlm(local.getOrigin()) * partVolume;
    volume += partVolume;
    parts.push_back({id.slot, local});
  }
  body.centreOfMass = volume > 0 ? weighted / volume : vec3(0);

  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
  body.childColliders.clear();
  for (const Part& part : parts) {
    // The child index and the position in childColliders must stay equal, because colliderAt maps
    // one to the other.
    colliders[part.slot].child = compound->getNumChildShapes();
    compound->addChildShape(translation(-body.centreOfMass) * part.frame,
                            colliders[part.slot].shape.get());
    body.childColliders.push_back(part.slot);
  }
  // A lone box around the centre of mass is the body's shape itself: cheaper than a compound
  // of one, and Bullet only sweeps convex shapes for continuous collision.
  const bool loneBox =
      parts.size() == 1 && compound->getChildTransform(0).getBasis() == btMatrix3x3::getIdentity();
  // A lone part with volume has its centre at the centre of mass, so only its rotation needed
  // testing; a turned box stays in the compound, which carries that rotation.
  body.rigid->setCollisionShape(loneBox ? compound->getChildShape(0) : compound.get());
  // Frees the previous compound, so the rigid body has to be given its new shape first.
  body.compound = std::move(compound);
  // Moves the rigid transform by the new centre so that objectFrame returns the same pose as
  // before the rebuild.
  body.rigid->setCenterOfMassTransform(frame * translation(body.centreOfMass));
  applySettings(body);

  for (ColliderId id : body.colliders) {
    if (colliders[id.slot].isCompoundPart()) continue;
    takeOut(id.slot);
    putIn(id.slot);
  }
}

void PhysicsWorld::State::applySettings(BodyRecord& body) {
  btRigidBody& rigid = *body.rigid;
  // The slot comes from the record's address, so the argument must be an element of bodies and not
  // a copy.
  const std::uint32_t slot = static_cast<std::uint32_t>(&body - bodies.data());
  const bool wasInWorld = rigid.isInWorld();
  // Bullet sorts a body into its lists and filter groups when it is added, so a switch between
  // kinematic and dynamic takes effect by leaving and re-entering.
  if (wasInWorld) world().removeRigidBody(&rigid);

  const BodySettings& settings = body.settings;
  const bool solidless = body.childColliders.empty();
  int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (settings.kinematic) {
    rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setMassProps(0, btVector3(0, 0, 0));
  } else {
    rigid.setCollisionFlags(flags);
    // Bullet treats mass 0 as immovable, so a dynamic body keeps at least a tiny mass.
    const btScalar mass = std::max(settings.mass, 1e-6f);
    // A solid ball has inertia 2/5 * m * r * r, which at radius 0.5 is 0.1 * m. It lets a body
    // without solids still respond to torque.
    btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a half-unit ball
    if (!solidless) body.compound->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
  }
  rigid.updateInertiaTensor();
  rigid.setLinearFactor(freedom(settings.freezePosition));
  rigid.setAngularFactor(freedom(settings.freezeRotation));
  rigid.setDamping(dampingFor(settings.drag), dampingFor(settings.angularDrag));
  rigid.setFriction(kFriction);
  rigid.setRestitution(0);
  rigid.setSleepingThresholds(kSleepLinear, kSleepAngular);
  // Knocked props move more than their own size per step; sweep those so they cannot pass
  // through thin ground meshes or walls. Slower bodies pay nothing.
  const float thinnest = solidless ? 0 : thinnestHalfExtent(*body.compound);
  rigid.setCcdMotionThreshold(thinnest);
  // Half extents of 0.5, 0.1 and 0.5 start sweeping above 0.1 units per step, with a sphere of
  // radius 0.08 that fits inside the box. Without solids both values are 0, which turns sweeping
  // off.
  rigid.setCcdSweptSphereRadius(thinnest * 0.8f);

  setIdentity(rigid, -1, static_cast<int>(slot), {body.layer, false, solidless, body.motion()});
  world().addRigidBody(&rigid);
  // Comes after adding, since addRigidBody may hand out world gravity itself, and after the mass
  // is set, since Bullet stores gravity as a force.
  if (settings.useGravity && !settings.kinematic) {
    rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(world().getGravity());
  } else {
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(btVector3(0, 0, 0));
  }
  if (settings.kinematic) {
    rigid.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Plain setActivationState refuses to leave DISABLE_DEACTIVATION, so a body that was kinematic
    // needs the forced call before it can sleep again.
    rigid.forceActivationState(ACTIVE_TAG);
    rigid.activate(true);
  }
}

void PhysicsWorld::State::placeRidingTriggers(const BodyRecord& body) {
  for (ColliderId id : body.colliders) {
    ColliderRecord& collider = colliders[id.slot];
    // Solids have no object of their own and move with the rigid body.
    if (!collider.object) continue;
    collider.object->setWorldTransform(objectFrame(body) * localFrame(collider, body));
    world().updateSingleAabb(collider.object.get());
  }
}

void PhysicsWorld::State::awaken(std::uint32_t colliderSlot) {
  btCollisionObject* object = colliders[colliderSlot].object.get();
  if (!object) return;
  object->setActivationState(ACTIVE_TAG);
  awakenedStatics.push_back(colliderSlot);
  // The broadphase box must match the new pose before it is compared with others below.
  world().updateSingleAabb(object);
  // Traffic and walkers move many statics every step; the search only pays when someone sleeps.
  if (sleepers.empty()) return;
  const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
  if (sleepers.size() <= kFewSleepers) {
    for (const std::uint32_t slot : sleepers) {
      // The list dates from the last step, so a slot may have been freed since. One reused by a
      // new body does no harm, as that body is woken only if the boxes overlap.
      if (slot >= bodies.size() || !bodies[slot].alive || !bodies[slot].rigid) continue;
      btRigidBody& body = *bodies[slot].rigid;
      const btBroadphaseProxy* other = body.getBroadphaseHandle();
      if (other && boxesOverlap(proxy, *other)) body.activate(true);
    }
    return;
  }
  // With many asleep, every dynamic body it touches is woken or kept awake: the world's list of
  // moving bodies holds a few dozen, far fewer than the broadphase's tree of every static.
  btAlignedObjectArray<btRigidBody*>& moving = world().getNonStaticRigidBodies();
  for (int i = 0; i < moving.size(); ++i) {
    btRigidBody& body = *moving[i];
    if (body.isStaticOrKinematicObject()) continue;
    const btBroadphaseProxy* other = body.getBroadphaseHandle();
    if (other && boxesOverlap(proxy, *other)) body.activate(true);
  }
}

}  // namespace eng
