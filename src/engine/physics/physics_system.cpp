/*
 * Keeps scene components and the physics simulation in step by comparing what was last exchanged
 * with what the transforms hold now. Live colliders and bodies sit in two lists, and a component's
 * non-null id marks it as registered. A step runs in a fixed order: changed transforms go in, the
 * simulation advances, moved bodies write back, and events go out last so that handlers see the
 * new poses. Bodies and colliders may register in either order, because each side looks for the
 * other when it is added. Queries run on the simulation and turn its owner keys back into
 * components.
 */
#include "engine/physics/physics_system.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/events.h"
#include "engine/core/world_handle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace eng {

namespace {

// Owner keys are the components' object ids, so a destroyed component reads as missing.
std::uint64_t keyOf(const Object& object) {
  // The slot is widened to 64 bits before the shift, so its bits land in the upper half: slot 3,
  // generation 2 gives 0x0000000300000002.
  return std::uint64_t{object.id().slot} << 32 | object.id().generation;
}

template <class T>
T* fromKey(std::uint64_t key) {
  // Undoes keyOf: the shift recovers the slot and the narrowing cast keeps the low 32 bits, the
  // generation. A live object of another type also gives nullptr, through the dynamic_cast.
  const ObjectId id{static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
  return dynamic_cast<T*>(Object::resolve(id));
}

Pose poseOf(const Transform& transform) {
  return {transform.position(), transform.rotation(), transform.lossyScale()};
}

// The comparison is exact, with no tolerance, so even a tiny move counts. A quaternion and its
// negation describe the same rotation but compare as different here.
bool samePose(const Pose& a, const Pose& b) {
  return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

// `part`'s pose in the space of `body`'s object.
Pose localPose(const Transform& body, const Transform& part) {
  if (&body == &part) return {};
  const quat inverse = glm::inverse(body.rotation());
  // The divisor is made positive and at least 1e-6, so a body flattened to zero scale on an axis
  // does not cause a division by zero.
  const vec3 scale = glm::max(glm::abs(body.lossyScale()), vec3(1e-6f));
  // The offset is turned into the body's axes first and divided by its scale second. With no
  // rotation, a body at x = 10 with scale 2 and a part at x = 14 with scale 2 give a local x of 2
  // and a local scale of 1.
  return {inverse * (part.position() - body.position()) / scale, inverse * part.rotation(),
          part.lossyScale() / scale};
}

// The nearest Rigidbody on the collider's object or above it, live or not.
Rigidbody* nearestBody(const Collider& collider) {
  // The walk starts at the collider's own object and stops at the first Rigidbody, so a nearer
  // body hides those above it.
  for (const Transform* t = &collider.transform(); t; t = t->parent())
    if (Rigidbody* body = t->gameObject().getComponent<Rigidbody>()) return body;
  return nullptr;
}

std::vector<Behaviour*> receiversOf(const GameObject& object, const GameObject* bodyObject) {
  std::vector<Behaviour*> receivers;
  const auto collect = [&receivers](const GameObject& holder) {
    for (const auto& component : holder.components())
      if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
        receivers.push_back(behaviour);
  };
  collect(object);
  // A collider on the body's own object would otherwise collect the same behaviours twice and
  // deliver each event to them twice.
  if (bodyObject && bodyObject != &object) collect(*bodyObject);
  return receivers;
}

// One event as seen from one side: `self` is the collider being told, `body` is its carrier or
// null, and `event` is already written from that side's viewpoint.
template <class Event>
struct Delivery {
  Collider* self = nullptr;
  Rigidbody* body = nullptr;
  Event event;
};

}  // namespace

PhysicsSystem& PhysicsSystem::of(World& world) {
  // Looking up first keeps a second call from adding another system with its own, separate
  // simulation.
  if (PhysicsSystem* existing = eng::systemOf<PhysicsSystem>(world)) return *existing;
  return eng::addSystem(world, std::make_unique<PhysicsSystem>());
}

void PhysicsSystem::physicsStep(World& world, float step) {
  pushTransforms();
  physics_.step(step);
  pullTransforms();
  dispatchEvents(world);
}

// ---- registration ------------------------------------------------------------------------

void PhysicsSystem::add(Collider& collider) {
  if (!collider.id_.isNull()) return;
  collider.system_ = this;
  // The shape is created from these same recorded values, so the next push finds nothing to send
  // unless the object changes in between.
  collider.syncedPose_ = poseOf(collider.transform());
  collider.syncedStamp_ = collider.transform().changeStamp();
  collider.syncedLayer_ = collider.gameObject().layer();
  collider.id_ =
      collider.create(physics_, collider.syncedPose_, collider.syncedLayer_, keyOf(collider));
  // A collider that got no shape stays out of the list. Its id is still null, so a later add can
  // try again.
  if (collider.id_.isNull()) return;
  collider.systemIndex_ = colliders_.size();
  colliders_.push_back(&collider);
  attachToBody(collider);
}

void PhysicsSystem::remove(Collider& collider) {
  if (collider.id_.isNull()) return;
  physics_.removeCollider(collider.id_);
  collider.id_ = {};
  // Removal takes constant time by moving the last entry into the gap, so list order is not kept.
  // Removing A from [A, B, C] gives [C, B], and C's stored index must change from 2 to 0 or its
  // own removal would hit the wrong entry.
  Collider* last = colliders_.back();
  colliders_[collider.systemIndex_] = last;
  last->systemIndex_ = collider.systemIndex_;
  colliders_.pop_back();
}

void PhysicsSystem::attachToBody(Collider& collider) {
  Rigidbody* body = nearestBody(collider);
  if (!body || body->id_.isNull()) return;
  physics_.attach(body->id_, collider.id_, localPose(body->transform(), collider.transform()));
}

void PhysicsSystem::add(Rigidbody& body) {
  if (!body.id_.isNull()) return;
  body.system_ = this;
  body.syncedPose_ = poseOf(body.transform());
  body.syncedStamp_ = body.transform().changeStamp();
  body.syncedLayer_ = body.gameObject().layer();
  // The body starts without colliders; the loop below attaches those that are already live.
  // Colliders that go live later join through attachToBody.
  body.id_ = physics_.addBody({}, body.syncedPose_, body.settings_, keyOf(body));
  body.systemIndex_ = bodies_.size();
  bodies_.push_back(&body);
  for (Collider* collider : body.gameObject().getComponentsInChildren<Collider>()) {
    // Skips colliders with no shape yet, and those that belong to another body nearer to them in
    // the hierarchy.
    if (collider->id_.isNull() || nearestBody(*collider) != &body) continue;
    physics_.attach(body.id_, collider->id_, localPose(body.transform(), collider->transform()));
  }
  // The layer of the body's object is passed through one of its colliders, so there must be at
  // least one.
  if (const auto parts = physics_.colliders(body.id_); !parts.empty())
    physics_.setLayer(parts.front(), body.syncedLayer_);
}

void PhysicsSystem::remove(Rigidbody& body) {
  if (body.id_.isNull()) return;
  const auto parts = physics_.colliders(body.id_);
  // The ids are copied out now, because once the body is removed its id can no longer be used to
  // ask for them.
  const std::vector<ColliderId> released(parts.begin(), parts.end());
  physics_.removeBody(body.id_);
  // Must be null before the loop below: nearestBody can still find this component, and
  // attachToBody relies on the null id to leave it alone.
  body.id_ = {};
  Rigidbody* last = bodies_.back();
  bodies_[body.systemIndex_] = last;
  last->systemIndex_ = body.systemIndex_;
  bodies_.pop_back();
  // The colliders stay where the body left them, or join a body further up.
  for (ColliderId id : released) {
    Collider* collider = this->collider(id);
    if (!collider) continue;
    // The push skips colliders that ride a body, so the recorded pose may be old. The pose the
    // simulation holds now replaces it.
    collider->syncedPose_ = physics_.pose(id);
    collider->syncedStamp_ = UINT64_MAX;  // compare poses at the next push
    attachToBody(*collider);
  }
}

void PhysicsSystem::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
  physics_.ignoreCollision(a.physicsId(), b.physicsId(), ignore);
}

Collider* PhysicsSystem::collider(ColliderId id) const {
  // The id is checked before its owner is read, so an id that has been removed gives nullptr.
  if (!physics_.contains(id)) return nullptr;
  return fromKey<Collider>(physics_.owner(id));
}

Rigidbody* PhysicsSystem::body(BodyId id) const {
  if (!physics_.contains(id)) return nullptr;
  return fromKey<Rigidbody>(physics_.owner(id));
}

// ---- the step ----------------------------------------------------------------------------

void PhysicsSystem::pushTransforms() {
  for (Collider* collider : colliders_) {
    const int layer = collider->gameObject().layer();
    // Most colliders neither moved nor changed layer since the last step: that is cheaper to
    // see than whether they ride a body.
    if (layer == collider->syncedLayer_ &&
        collider->transform().changeStamp() == collider->syncedStamp_) {
      continue;
    }
    // Nothing is recorded for a rider, so a layer change made while riding still shows as a
    // difference once it is released.
    if (!physics_.bodyOf(collider->id_).isNull()) continue;  // follows its body
    if (layer != collider->syncedLayer_) {
      physics_.setLayer(collider->id_, layer);
      collider->syncedLayer_ = layer;
    }
    const Transform& transform = collider->transform();
    // Reached without a move when only the layer changed.
    if (transform.changeStamp() == collider->syncedStamp_) continue;  // nobody moved it
    const Pose pose = poseOf(transform);
    // Stored before the poses are compared. If the stamp goes from 7 to 8 but the pose is the
    // same, 8 is kept and later steps take the cheap exit above.
    collider->syncedStamp_ = transform.changeStamp();
    if (samePose(pose, collider->syncedPose_)) continue;
    physics_.setPose(collider->id_, pose);
    collider->syncedPose_ = pose;
  }
  for (Rigidbody* body : bodies_) {
    const int layer = body->gameObject().layer();
    if (layer != body->syncedLayer_) {
      if (const auto parts = physics_.colliders(body->id_); !parts.empty())
        physics_.setLayer(parts.front(), layer);
      body->syncedLayer_ = layer;
    }
    const Transform& transform = body->transform();
    // A body moved only by the simulation stops here, since pullTransforms recorded the stamp
    // after its own write. Changes made elsewhere go on to setPose.
    if (transform.changeStamp() == body->syncedStamp_) continue;
    const Pose pose = poseOf(transform);
    body->syncedStamp_ = transform.changeStamp();
    if (samePose(pose, body->syncedPose_)) continue;
    physics_.setPose(body->id_, pose);
    body->syncedPose_ = pose;
  }
}

void PhysicsSystem::pullTransforms() {
  for (BodyId id : physics_.movedBodies()) {
    Rigidbody* body = this->body(id);
    if (!body) continue;
    const Pose pose = physics_.pose(id);
    // Scale is not written back; the object keeps its own.
    body->transform().setPositionAndRotation(pose.position, pose.rotation);
    // Read back, so that rounding in the transform does not count as a move next step.
    body->syncedPose_ = poseOf(body->transform());
    // Taken after the write, so the next push can skip this body without comparing poses.
    body->syncedStamp_ = body->transform().changeStamp();
  }
}

void PhysicsSystem::dispatchEvents(World& world) {
  // Handlers may add, remove and move colliders: work from copies, and skip colliders that
  // stopped being live during an earlier handler of this step.
  std::vector<Delivery<ContactEvent>> contacts;
  for (const ContactBegin& begin : physics_.contactBegins()) {
    Collider* a = fromKey<Collider>(begin.a.owner);
    Collider* b = fromKey<Collider>(begin.b.owner);
    // A pair is dropped for both sides if either collider is gone.
    if (!a || !b) continue;
    Rigidbody* bodyA = fromKey<Rigidbody>(begin.a.bodyOwner);
    Rigidbody* bodyB = fromKey<Rigidbody>(begin.b.bodyOwner);
    contacts.push_back(
        {a, bodyA, {a, b, &b->gameObject(), begin.point, begin.normal, begin.relativeVelocity}});
    // The second side gets the pair swapped and both vectors negated: a normal of (0, 1, 0) for a
    // becomes (0, -1, 0) for b.
    contacts.push_back(
        {b, bodyB, {b, a, &a->gameObject(), begin.point, -begin.normal, -begin.relativeVelocity}});
  }
  // This list is also complete before the first handler runs. Contacts are then delivered ahead of
  // triggers.
  std::vector<Delivery<TriggerEvent>> triggers;
  for (const TriggerEnter& enter : physics_.triggerEnters()) {
    Collider* trigger = fromKey<Collider>(enter.trigger.owner);
    Collider* other = fromKey<Collider>(enter.other.owner);
    if (!trigger || !other) continue;
    triggers.push_back({trigger,
                        fromKey<Rigidbody>(enter.trigger.bodyOwner),
                        {trigger, other, &other->gameObject()}});
    // The collider that entered is told as well, with the trigger as its other side.
    triggers.push_back({other,
                        fromKey<Rigidbody>(enter.other.bodyOwner),
                        {other, trigger, &trigger->gameObject()}});
  }
  for (const auto& delivery : contacts) {
    if (delivery.self->physicsId().isNull()) continue;
    const GameObject* bodyObject = delivery.body ? &delivery.body->gameObject() : nullptr;
    // Receivers are gathered anew for each delivery, so a behaviour added during an earlier
    // delivery is included.
    for (Behaviour* receiver : receiversOf(delivery.self->gameObject(), bodyObject))
      eng::dispatchContact(world, *receiver, delivery.event);
  }
  for (const auto& delivery : triggers) {
    if (delivery.self->physicsId().isNull()) continue;
    const GameObject* bodyObject = delivery.body ? &delivery.body->gameObject() : nullptr;
    for (Behaviour* receiver : receiversOf(delivery.self->gameObject(), bodyObject))
      eng::dispatchTrigger(world, *receiver, delivery.event);
  }
}

// ---- queries -----------------------------------------------------------------------------

std::optional<SceneRayHit> PhysicsSystem::raycast(vec3 origin, vec3 direction, float maxDistance,
                                                  LayerMask mask) const {
  const std::optional<RayHit> hit = physics_.rayCast(origin, direction, maxDistance, mask);
  if (!hit) return std::nullopt;
  Collider* found = fromKey<Collider>(hit->owner);
  // If the nearest hit has no component behind it, the result is empty; nothing further along the
  // ray is tried.
  if (!found) return std::nullopt;
  return SceneRayHit{hit->point, hit->normal,          hit->distance,
                     found,      &found->gameObject(), body(hit->body)};
}

std::vector<SceneRayHit> PhysicsSystem::raycastAll(vec3 origin, vec3 direction, float maxDistance,
                                                   LayerMask mask) const {
  std::vector<SceneRayHit> found;
  // Hits keep the order the simulation returned, and those without a component are left out.
  for (const RayHit& hit : physics_.rayCastAll(origin, direction, maxDistance, mask)) {
    Collider* c = fromKey<Collider>(hit.owner);
    if (!c) continue;
    found.push_back({hit.point, hit.normal, hit.distance, c, &c->gameObject(), body(hit.body)});
  }
  return found;
}

std::vector<Collider*> PhysicsSystem::overlapSphere(vec3 centre, float radius, LayerMask mask,
                                                    TriggerQuery triggers) const {
  std::vector<Collider*> found;
  // Ids whose component is gone are dropped, so callers never get a null entry.
  for (ColliderId id : physics_.overlapSphere(centre, radius, mask, triggers))
    if (Collider* c = collider(id)) found.push_back(c);
  return found;
}

std::vector<Collider*> PhysicsSystem::overlapBox(vec3 centre, vec3 halfExtents, quat rotation,
                                                 LayerMask mask, TriggerQuery triggers) const {
  std::vector<Collider*> found;
  for (ColliderId id : physics_.overlapBox(centre, halfExtents, rotation, mask, triggers))
    if (Collider* c = collider(id)) found.push_back(c);
  return found;
}

// The free functions forward to the current world's system. As of() adds one when it is missing,
// they can be called before any collider or body exists.
std::optional<SceneRayHit> raycast(vec3 origin, vec3 direction, float maxDistance, LayerMask mask) {
  return PhysicsSystem::of(eng::world()).raycast(origin, direction, maxDistance, mask);
}

std::vector<SceneRayHit> raycastAll(vec3 origin, vec3 direction, float maxDistance,
                                    LayerMask mask) {
  return PhysicsSystem::of(eng::world()).raycastAll(origin, direction, maxDistance, mask);
}

std::vector<Collider*> overlapSphere(vec3 centre, float radius, LayerMask mask,
                                     TriggerQuery triggers) {
  return PhysicsSystem::of(eng::world()).overlapSphere(centre, radius, mask, triggers);
}

void ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
  PhysicsSystem::of(eng::world()).ignoreCollision(a, b, ignore);
}

}  // namespace eng
