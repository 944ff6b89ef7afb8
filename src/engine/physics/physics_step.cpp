// PhysicsWorld: one simulation step and the events it raises.

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_state.h"

namespace eng {

namespace {

// The manifold point that reaches deepest, as the contact's point and normal.
const btManifoldPoint& deepestPoint(const btPersistentManifold& manifold) {
  // Needs at least one contact point. Distances are negative when shapes penetrate, so the
  // smallest is the deepest: 0.01, -0.03, -0.02 selects index 1.
  int deepest = 0;
  for (int i = 1; i < manifold.getNumContacts(); ++i)
    if (manifold.getContactPoint(i).getDistance() < manifold.getContactPoint(deepest).getDistance())
      deepest = i;
  return manifold.getContactPoint(deepest);
}

}  // namespace

void PhysicsWorld::step(float dt) {
  State& s = *state_;
  // Cleared before the dt test, so a step of zero length reports nothing instead of repeating the
  // previous step's events.
  s.contacts.clear();
  s.triggers.clear();
  s.moved.clear();
  if (dt <= 0) return;
  s.applyPendingPushes(dt);
  // The solver changes velocities while it resolves contacts, so collectEvents() needs this
  // earlier sample to report the speed of impact.
  for (BodyRecord& body : s.bodies)
    if (body.alive) body.velocityBeforeStep = toGlm(body.rigid->getLinearVelocity());
  // No internal sub-steps and no interpolation: one call, one step of dt.
  s.world().stepSimulation(dt, 0, dt);
  s.afterStep();
  s.collectEvents();
}

void PhysicsWorld::State::afterStep() {
  // A recorded slot may have been removed or attached to a body since, hence the checks before its
  // object is put back to sleep.
  for (std::uint32_t slot : awakenedStatics) {
    ColliderRecord& collider = colliders[slot];
    if (collider.alive && collider.object && !collider.attached())
      collider.object->setActivationState(ISLAND_SLEEPING);
  }
  awakenedStatics.clear();
  sleepers.clear();
  for (std::uint32_t slot = 0; slot < bodies.size(); ++slot) {
    const BodyRecord& body = bodies[slot];
    if (!body.alive || !body.dynamic()) continue;
    if (!body.rigid->isActive()) {
      sleepers.push_back(slot);
      continue;
    }
    // Sleeping bodies were skipped above, so PhysicsSystem leaves their transforms alone.
    moved.push_back(bodyId(slot));
    // More colliders than compound children means that some are triggers outside the compound,
    // which must be moved along with the body.
    if (body.colliders.size() > body.childColliders.size()) placeRidingTriggers(body);
  }
}

void PhysicsWorld::State::collectEvents() {
  tracker.update(scene.dispatcher(), *this);
  const auto velocityOf = [this](const ColliderSide& side) {
    const BodyRecord* body = find(side.body);
    if (!body) return vec3(0);
    // A side without a body counts as standing still.
    return body->dynamic() ? body->velocityBeforeStep : toGlm(body->rigid->getLinearVelocity());
  };
  for (const ContactTracker::Touch& touch : tracker.contactsBegun()) {
    const btManifoldPoint& point = deepestPoint(*touch.manifold);
    ContactBegin contact{sideOf(touch.a), sideOf(touch.b), {}, {}, {}};
    contact.point = toGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    // Bullet's normal points from the manifold's second object toward its first.
    const vec3 normal = toGlm(point.m_normalWorldOnB);
    // The normal must point from b toward a. For a box a on ground b, with the ground as the
    // manifold's first object, Bullet gives (0, -1, 0) and the flip yields (0, 1, 0).
    contact.normal = touch.aIsBody0 ? normal : -normal;
    contact.relativeVelocity = velocityOf(contact.a) - velocityOf(contact.b);
    contacts.push_back(contact);
  }
  for (const ContactTracker::Touch& touch : tracker.overlapsBegun()) {
    // If both sides are triggers, a is reported as the trigger and b as the other.
    const bool aIsTrigger = colliders[touch.a].trigger;
    triggers.push_back(aIsTrigger ? TriggerEnter{sideOf(touch.a), sideOf(touch.b)}
                                  : TriggerEnter{sideOf(touch.b), sideOf(touch.a)});
  }
}

// This view, like the two below, refers to a list that the next step() clears, so copy what must
// last longer.
std::span<const ContactBegin> PhysicsWorld::contactBegins() const {
  return state_->contacts;
}

std::span<const TriggerEnter> PhysicsWorld::triggerEnters() const {
  return state_->triggers;
}

std::span<const BodyId> PhysicsWorld::movedBodies() const {
  return state_->moved;
}

}  // namespace eng
