// PhysicsWorld: ray casts and overlap queries.

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_state.h"

namespace eng {

namespace {

// Rays are cut to this length, so an infinite maxDistance still gives a finite end point.
constexpr float kLongestRay = 1e6f;

// Common filter of the ray and overlap callbacks. It reads the layer and trigger flag from the
// object's packed tag. With mask 5 (binary 101), layer 2 passes because 5 >> 2 is 1, while layer 1
// fails because 5 >> 1 is 2, whose lowest bit is 0.
bool passes(const btBroadphaseProxy* proxy, LayerMask mask, TriggerQuery triggers) {
  const ObjectTag tag = tagOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (tag.trigger && triggers == TriggerQuery::Ignore) return false;
  return (mask >> tag.layer & 1u) != 0;
}

// Keeps only the closest hit, plus the child index that the base class does not store and that
// colliderAt needs to pick one collider out of a compound.
class NearestRayHit final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  NearestRayHit(const btVector3& from, const btVector3& to, LayerMask mask)
      : ClosestRayResultCallback(from, to), mask_(mask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return passes(proxy, mask_, TriggerQuery::Ignore);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    // For compounds Bullet reports the child in the triangle index.
    child_ = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    // The base class shortens m_closestHitFraction to this hit, so Bullet reports only nearer ones
    // afterwards. The last child_ recorded therefore belongs to the final hit.
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
  }
  int child() const { return child_; }

 private:
  LayerMask mask_;
  int child_ = -1;
};

// Every hit along the ray; for compounds Bullet reports the child in the triangle index.
class AllRayHits final : public btCollisionWorld::RayResultCallback {
 public:
  struct Hit {
    const btCollisionObject* object;
    int child;
    float fraction;
    btVector3 normal;
  };

  explicit AllRayHits(LayerMask mask) : mask_(mask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return passes(proxy, mask_, TriggerQuery::Ignore);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    const btCollisionObject* object = result.m_collisionObject;
    // The normal may arrive in the object's own space. Rotating it by the object's basis puts
    // every stored normal in world space.
    const btVector3 normal = normalInWorld
                                 ? result.m_hitNormalLocal
                                 : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    hits.push_back({object, child, static_cast<float>(result.m_hitFraction), normal});
    // hasHit() of the base class tests this pointer, so it is set even though the hits live in the
    // vector.
    m_collisionObject = object;
    return m_closestHitFraction;  // keep looking along the whole ray
  }

  std::vector<Hit> hits;

 private:
  LayerMask mask_;
};

// Gathers the collider slots that touch a probe object. A slot is added once per contact point, so
// duplicates are expected and overlapping() removes them.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const btCollisionObject& probe, const ColliderResolver& resolver, LayerMask mask,
                   TriggerQuery triggers)
      : probe_(probe), resolver_(resolver), mask_(mask), triggers_(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return passes(proxy, mask_, triggers_);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int,
                           int index0, const btCollisionObjectWrapper* wrapper1, int,
                           int index1) override {
    // Bullet also reports points that are close but still apart. A positive distance is a gap;
    // zero or less counts as overlap.
    if (point.getDistance() > 0) return 0;
    // Bullet may hand over the pair in either order, so the side that is not the probe has to be
    // found first, together with its matching child index.
    const bool probeFirst = wrapper0->getCollisionObject() == &probe_;
    const btCollisionObject& other = *(probeFirst ? wrapper1 : wrapper0)->getCollisionObject();
    const int slot = resolver_.colliderAt(other, probeFirst ? index1 : index0);
    if (slot >= 0) slots.push_back(static_cast<std::uint32_t>(slot));
    return 0;
  }

  std::vector<std::uint32_t> slots;

 private:
  const btCollisionObject& probe_;
  const ColliderResolver& resolver_;
  LayerMask mask_;
  TriggerQuery triggers_;
};

// Runs one contact test with a temporary object that is never added to the world. The shape is
// only borrowed and must outlive the call. Results come in ascending slot order, not by distance.
std::vector<ColliderId> overlapping(PhysicsWorld::State& s, btCollisionShape& shape,
                                    const btTransform& frame, LayerMask mask,
                                    TriggerQuery triggers) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(frame);
  OverlapCollector collector(probe, s, mask, triggers);
  s.world().contactTest(&probe, collector);
  // std::unique only drops neighbouring duplicates, so the sort has to come first: slots 7, 3, 7
  // become 3, 7, 7 and then 3, 7.
  std::sort(collector.slots.begin(), collector.slots.end());
  collector.slots.erase(std::unique(collector.slots.begin(), collector.slots.end()),
                        collector.slots.end());
  std::vector<ColliderId> result;
  result.reserve(collector.slots.size());
  for (std::uint32_t slot : collector.slots) result.push_back(s.colliderId(slot));
  return result;
}

}  // namespace

std::optional<RayHit> PhysicsWorld::rayCast(vec3 origin, vec3 direction, float maxDistance,
                                            LayerMask mask) const {
  const float length = glm::length(direction);
  // A zero direction would divide by zero below, so it counts as a miss, as does a range of zero
  // or less.
  if (length <= 0 || maxDistance <= 0) return std::nullopt;
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = toBt(origin);
  // The direction need not be unit length. For direction (0, 0, 2) and reach 10 the factor is 10 /
  // 2 = 5, which puts the end point 10 units away.
  const btVector3 to = toBt(origin + direction * (reach / length));
  NearestRayHit callback(from, to, mask);
  state_->world().rayTest(from, to, callback);
  if (!callback.hasHit()) return std::nullopt;
  const int slot = state_->colliderAt(*callback.m_collisionObject, callback.child());
  if (slot < 0) return std::nullopt;
  const ColliderRecord& collider = state_->colliders[slot];
  // The fraction runs from 0 to 1 over the shortened ray, so the distance is scaled by reach and
  // not by maxDistance.
  return RayHit{toGlm(callback.m_hitPointWorld),
                glm::normalize(toGlm(callback.m_hitNormalWorld)),
                callback.m_closestHitFraction * reach,
                state_->colliderId(static_cast<std::uint32_t>(slot)),
                collider.owner,
                collider.body};
}

std::vector<RayHit> PhysicsWorld::rayCastAll(vec3 origin, vec3 direction, float maxDistance,
                                             LayerMask mask) const {
  const float length = glm::length(direction);
  if (length <= 0 || maxDistance <= 0) return {};
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + direction * (reach / length));
  AllRayHits callback(mask);
  state_->world().rayTest(from, to, callback);
  // The hits are not collected in order of distance. Sorting them gives callers nearest first and
  // lets the loop below keep the first hit of each collider.
  std::sort(
      callback.hits.begin(), callback.hits.end(),
      [](const AllRayHits::Hit& a, const AllRayHits::Hit& b) { return a.fraction < b.fraction; });
  std::vector<RayHit> result;
  std::vector<int> seen;
  // If a mesh in slot 4 is crossed at fractions 0.2 and 0.7 and a box in slot 9 at 0.5, the result
  // is slot 4 at 0.2, then slot 9 at 0.5.
  for (const AllRayHits::Hit& hit : callback.hits) {
    const int slot = state_->colliderAt(*hit.object, hit.child);
    if (slot < 0 || std::find(seen.begin(), seen.end(), slot) != seen.end()) continue;
    seen.push_back(slot);  // a mesh reports every triangle it crosses: keep the entry
    const ColliderRecord& collider = state_->colliders[slot];
    // The callback stores no hit point, so it is interpolated along the ray. With reach 40, a
    // fraction of 0.25 gives distance 10.
    result.push_back({toGlm(from.lerp(to, hit.fraction)), glm::normalize(toGlm(hit.normal)),
                      hit.fraction * reach, state_->colliderId(static_cast<std::uint32_t>(slot)),
                      collider.owner, collider.body});
  }
  return result;
}

std::vector<ColliderId> PhysicsWorld::overlapSphere(vec3 centre, float radius, LayerMask mask,
                                                    TriggerQuery triggers) const {
  // A zero or negative radius becomes a tiny sphere, so the query then acts much like a point
  // test.
  btSphereShape sphere(std::max(radius, 1e-3f));
  return overlapping(*state_, sphere, translation(centre), mask, triggers);
}

std::vector<ColliderId> PhysicsWorld::overlapBox(vec3 centre, vec3 halfExtents, quat rotation,
                                                 LayerMask mask, TriggerQuery triggers) const {
  // The box is owned here and stays alive until the query has returned, as the probe holds only a
  // pointer to it.
  const std::unique_ptr<btCollisionShape> box = makeBoxShape(halfExtents);
  return overlapping(*state_, *box, btTransform(toBt(rotation), toBt(centre)), mask, triggers);
}

}  // namespace eng
