// PhysicsWorld: bodies, their settings, velocities and pushes.

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_state.h"

namespace eng {

namespace {

// settings() returns a reference, so a missing body needs an object that outlives the call.
const BodySettings kNoSettings{};

// Bullet indexes a matrix by row and then column, glm by column and then row: m[0][2] lands in
// result[2][0].
glm::mat3 toGlm(const btMatrix3x3& m) {
  glm::mat3 result;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) result[column][row] = m[row][column];
  return result;
}

// Distance from a point to the nearest solid box of a body, or to its centre of mass.
float closestDistance(const BodyRecord& body, vec3 point) {
  const btRigidBody& rigid = *body.rigid;
  // With no solid shapes, as for a body that carries only triggers, the centre of mass stands in
  // for the surface.
  if (body.childColliders.empty())
    return glm::length(eng::toGlm(rigid.getCenterOfMassPosition()) - point);
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < body.compound->getNumChildShapes(); ++i) {
    // The cast holds because addBody and attach both keep mesh colliders out of bodies.
    const auto& box = static_cast<const btBoxShape&>(*body.compound->getChildShape(i));
    const btTransform frame = rigid.getWorldTransform() * body.compound->getChildTransform(i);
    const vec3 local = eng::toGlm(frame.invXform(toBt(point)));
    const vec3 half = eng::toGlm(box.getHalfExtentsWithMargin());
    // In the box's own frame, clamping gives its nearest point. For half extents of 1 and a local
    // point (4, 5, 0) that is (1, 1, 0), a distance of 5; a point inside clamps to itself and
    // gives 0.
    best = std::min(best, glm::length(local - glm::clamp(local, -half, half)));
  }
  return best;
}

}  // namespace

BodyId PhysicsWorld::addBody(std::span<const ColliderId> colliders, const Pose& pose,
                             const BodySettings& settings, std::uint64_t owner) {
  State& s = *state_;
  const std::uint32_t slot = s.newBodySlot();
  BodyRecord& body = s.bodies[slot];
  body.owner = owner;
  body.settings = settings;
  body.scale = pose.scale;
  body.compound = std::make_unique<btCompoundShape>(false);
  // The mass of 1 is a placeholder, since the real one is in the settings. There is no motion
  // state, so poses are read from and written to the rigid body directly.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, body.compound.get());
  body.rigid = std::make_unique<btRigidBody>(info);
  body.rigid->setWorldTransform(toBtTransform(pose));
  const BodyId id = s.bodyId(slot);
  bool layerTaken = false;
  for (ColliderId colliderId : colliders) {
    ColliderRecord* collider = s.find(colliderId);
    if (!collider || collider->kind == ColliderKind::Mesh) continue;
    // Leaving the old body first takes the collider off that body's list and rebuilds its
    // compound.
    if (collider->attached()) detach(colliderId);
    // The first collider accepted decides the layer for the whole body: parts on layers 3 and 5
    // both end up on 3.
    if (!layerTaken) s.bodies[slot].layer = collider->layer;
    layerTaken = true;
    s.takeOut(colliderId.slot);
    collider->body = id;
    // The collider's former world pose is dropped; it now sits exactly at the body's pose until
    // attach gives it an offset.
    collider->local = Pose{};
    collider->layer = s.bodies[slot].layer;
    s.bodies[slot].colliders.push_back(colliderId);
  }
  // One rebuild after the loop covers all the parts, and it also runs for a body without any.
  s.rebuildBody(slot);
  return id;
}

void PhysicsWorld::attach(BodyId bodyId, ColliderId colliderId, const Pose& local) {
  State& s = *state_;
  ColliderRecord* collider = s.find(colliderId);
  if (!collider || !s.find(bodyId)) return;
  if (collider->kind == ColliderKind::Mesh) {
    logWarning("physics: mesh colliders are static; not attached to a body");
    return;
  }
  // This also applies when the collider is already on this body, so attaching again changes its
  // offset without listing it twice.
  if (collider->attached()) detach(colliderId);
  BodyRecord& body = s.bodies[bodyId.slot];
  s.takeOut(colliderId.slot);
  collider->body = bodyId;
  collider->local = local;
  // Tested after the detach above: a body whose only collider is being re-attached counts as empty
  // and takes that collider's layer.
  if (body.colliders.empty()) body.layer = collider->layer;
  collider->layer = body.layer;
  body.colliders.push_back(colliderId);
  s.rebuildBody(bodyId.slot);
}

void PhysicsWorld::detach(ColliderId colliderId) {
  State& s = *state_;
  ColliderRecord* collider = s.find(colliderId);
  if (!collider || !collider->attached()) return;
  const std::uint32_t bodySlot = collider->body.slot;
  // Read while the collider still belongs to the body, because its world pose comes from the body
  // and the local offset.
  const Pose pose = s.worldPose(*collider);
  s.takeOut(colliderId.slot);
  std::erase(s.bodies[bodySlot].colliders, colliderId);
  collider->body = {};
  collider->pose = pose;
  // The body sheds the shape before the collider returns as a standalone one, so the two do not
  // stand in the same place.
  s.rebuildBody(bodySlot);
  s.putIn(colliderId.slot);
}

void PhysicsWorld::removeBody(BodyId id) {
  State& s = *state_;
  BodyRecord* body = s.find(id);
  if (!body) return;
  // A copy, because resetting the record clears the body's own list while the last loop still
  // needs it.
  const std::vector<ColliderId> attached = body->colliders;
  for (ColliderId colliderId : attached) {
    ColliderRecord& collider = s.colliders[colliderId.slot];
    // Worked out before the body link is cleared, so each collider stays where the body left it.
    collider.pose = s.worldPose(collider);
    s.takeOut(colliderId.slot);
    collider.body = {};
  }
  // The Bullet world holds a plain pointer to the rigid body, which must come out before the reset
  // destroys it.
  if (body->rigid->isInWorld()) s.world().removeRigidBody(body->rigid.get());
  const std::uint32_t generation = body->generation;
  *body = BodyRecord{};
  body->generation = generation;
  s.freeBodies.push_back(id.slot);
  // The colliders return only once the body is gone. Doing them together also avoids rebuilding
  // the body for each part, as calling detach in a loop would.
  for (ColliderId colliderId : attached) s.putIn(colliderId.slot);
}

bool PhysicsWorld::contains(BodyId id) const {
  return state_->find(id) != nullptr;
}

std::uint64_t PhysicsWorld::owner(BodyId id) const {
  const BodyRecord* body = state_->find(id);
  return body ? body->owner : 0;
}

std::span<const ColliderId> PhysicsWorld::colliders(BodyId id) const {
  const BodyRecord* body = state_->find(id);
  return body ? std::span<const ColliderId>(body->colliders) : std::span<const ColliderId>();
}

void PhysicsWorld::setPose(BodyId id, const Pose& pose) {
  State& s = *state_;
  BodyRecord* body = s.find(id);
  if (!body) return;
  btRigidBody& rigid = *body->rigid;
  // Bullet places a body by its centre of mass, callers by the object's origin. For an object at
  // (10, 0, 0) turned 90 degrees about z, with its centre of mass at a local (0, 1, 0), Bullet
  // gets (9, 0, 0).
  const btTransform placed = toBtTransform(pose) * translation(body->centreOfMass);
  if (body->dynamic()) {
    // Moves the interpolation frame along with the body, so the jump is not taken for motion, and
    // the velocity is left alone.
    rigid.setCenterOfMassTransform(placed);
    rigid.activate(true);
  } else {
    // Kinematic bodies keep their last interpolation frame: Bullet derives their velocity from
    // the move, which is what lets them shove dynamic bodies.
    rigid.setWorldTransform(placed);
  }
  // Scale is part of the child shapes, so a new one needs a full rebuild. The body already stands
  // at its new place by then, and the rebuild replaces the lighter updates below.
  if (pose.scale != body->scale) {
    body->scale = pose.scale;
    s.rebuildBody(id.slot);
    return;
  }
  // Refreshes the bounds at once, so queries made before the next step find the body at its new
  // place.
  s.world().updateSingleAabb(&rigid);
  // Riding triggers are separate objects and do not follow the rigid body by themselves.
  s.placeRidingTriggers(*body);
}

Pose PhysicsWorld::pose(BodyId id) const {
  const BodyRecord* body = state_->find(id);
  if (!body) return {};
  const btTransform frame = state_->objectFrame(*body);
  // The scale comes from the record, because a Bullet transform holds only rotation and position.
  return {toGlm(frame.getOrigin()), toGlm(frame.getRotation()), body->scale};
}

vec3 PhysicsWorld::centreOfMass(BodyId id) const {
  const BodyRecord* body = state_->find(id);
  return body ? toGlm(body->rigid->getCenterOfMassPosition()) : vec3(0);
}

const BodySettings& PhysicsWorld::settings(BodyId id) const {
  const BodyRecord* body = state_->find(id);
  return body ? body->settings : kNoSettings;
}

void PhysicsWorld::setSettings(BodyId id, const BodySettings& settings) {
  BodyRecord* body = state_->find(id);
  if (!body) return;
  // Has to be compared before the new settings overwrite the old ones.
  const bool motionChanged = body->settings.kinematic != settings.kinematic;
  body->settings = settings;
  if (motionChanged) {
    state_->rebuildBody(id.slot);  // riding triggers change motion too
  } else {
    state_->applySettings(*body);
  }
}

void PhysicsWorld::setMass(BodyId id, float mass) {
  if (const BodyRecord* body = state_->find(id)) {
    BodySettings settings = body->settings;
    settings.mass = mass;
    setSettings(id, settings);
  }
}

void PhysicsWorld::setKinematic(BodyId id, bool kinematic) {
  if (const BodyRecord* body = state_->find(id)) {
    // Works on a copy: setSettings notices the switch by comparing with the stored settings, so
    // editing those in place would hide it.
    BodySettings settings = body->settings;
    settings.kinematic = kinematic;
    setSettings(id, settings);
  }
}

void PhysicsWorld::setUseGravity(BodyId id, bool useGravity) {
  if (const BodyRecord* body = state_->find(id)) {
    BodySettings settings = body->settings;
    settings.useGravity = useGravity;
    setSettings(id, settings);
  }
}

vec3 PhysicsWorld::velocity(BodyId id) const {
  const BodyRecord* body = state_->find(id);
  return body ? toGlm(body->rigid->getLinearVelocity()) : vec3(0);
}

void PhysicsWorld::setVelocity(BodyId id, vec3 velocity) {
  BodyRecord* body = state_->find(id);
  // Kinematic bodies ignore this, since their velocity follows from how setPose moves them.
  if (!body || !body->dynamic()) return;
  // Bullet integrates the velocity as set, so frozen axes are cleared here.
  body->rigid->setLinearVelocity(toBt(velocity) * body->rigid->getLinearFactor());
  // A sleeping body is not integrated, so the new velocity would have no effect until something
  // else woke it.
  body->rigid->activate(true);
}

vec3 PhysicsWorld::angularVelocity(BodyId id) const {
  const BodyRecord* body = state_->find(id);
  return body ? toGlm(body->rigid->getAngularVelocity()) : vec3(0);
}

void PhysicsWorld::setAngularVelocity(BodyId id, vec3 velocity) {
  BodyRecord* body = state_->find(id);
  if (!body || !body->dynamic()) return;
  body->rigid->setAngularVelocity(toBt(velocity) * body->rigid->getAngularFactor());
  body->rigid->activate(true);
}

bool PhysicsWorld::isSleeping(BodyId id) const {
  const BodyRecord* body = state_->find(id);
  // A missing body reads as not sleeping.
  return body && !body->rigid->isActive();
}

void PhysicsWorld::wakeUp(BodyId id) {
  if (BodyRecord* body = state_->find(id)) body->rigid->activate(true);
}

void PhysicsWorld::addForce(BodyId id, vec3 force, ForceMode mode) {
  BodyRecord* body = state_->find(id);
  if (!body || !body->dynamic()) return;
  // The flag is shared by forces and torques, so a body is queued once however many pushes it
  // collects before the step.
  if (!body->pending.any) state_->pendingBodies.push_back(id.slot);
  body->pending.add(body->pending.linear, force, mode);
}

void PhysicsWorld::addTorque(BodyId id, vec3 torque, ForceMode mode) {
  BodyRecord* body = state_->find(id);
  if (!body || !body->dynamic()) return;
  if (!body->pending.any) state_->pendingBodies.push_back(id.slot);
  body->pending.add(body->pending.angular, torque, mode);
}

void PhysicsWorld::addExplosionForce(BodyId id, float strength, vec3 centre, float radius,
                                     float upwardsModifier, ForceMode mode) {
  const BodyRecord* body = state_->find(id);
  if (!body || !body->dynamic()) return;
  const vec3 bodyCentre = toGlm(body->rigid->getCenterOfMassPosition());
  // The direction is taken from the centre of mass but the fall-off from the nearest surface: a
  // body centred 6 units away with a side 2 units away is weighed at 2.
  const std::optional<vec3> push = explosionPush(strength, centre, radius, upwardsModifier,
                                                 bodyCentre, closestDistance(*body, centre));
  // Goes through addForce, so the push waits for the next step and adds to others already
  // collected.
  if (push) addForce(id, *push, mode);
}

void PhysicsWorld::State::applyPendingPushes(float dt) {
  for (std::uint32_t slot : pendingBodies) {
    BodyRecord& body = bodies[slot];
    // removeBody leaves its slot in the queue, so the slot may be dead, or reused and listed
    // twice. In the second case the first visit clears the pushes and the next one skips the body.
    if (!body.alive || !body.pending.any) continue;
    btRigidBody& rigid = *body.rigid;
    // A body can turn kinematic after it was pushed; its pushes are then dropped by the clear
    // below.
    if (body.dynamic()) {
      const vec3 linear = linearVelocityChange(body.pending.linear, rigid.getInvMass(), dt);
      // Uses the inverse inertia in world axes, which changes as the body turns, so it is read now
      // and not when the torque was added.
      const vec3 angular =
          angularVelocityChange(body.pending.angular, toGlm(rigid.getInvInertiaTensorWorld()), dt);
      // The factor removes the part of the push along frozen axes before it is added to the
      // current velocity.
      rigid.setLinearVelocity(rigid.getLinearVelocity() + toBt(linear) * rigid.getLinearFactor());
      rigid.setAngularVelocity(rigid.getAngularVelocity() +
                               toBt(angular) * rigid.getAngularFactor());
      rigid.activate(true);
    }
    // Lets the next addForce or addTorque queue the body again.
    body.pending.clear();
  }
  pendingBodies.clear();
}

}  // namespace eng
