#include "engine/physics/bullet_scene.h"

#include <algorithm>

#include "engine/physics/object_tag.h"

namespace eng {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
  const auto& object0 = *static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto& object1 = *static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  const int body0 = bodySlotOf(object0);
  if (body0 >= 0 && body0 == bodySlotOf(object1)) return false;  // a body and its own trigger
  const ObjectTag tag0 = tagOf(object0);
  const ObjectTag tag1 = tagOf(object1);
  if (!layers_.collide(tag0.layer, tag1.layer)) return false;
  if (tag0.solidless || tag1.solidless) return false;
  if (!tag0.trigger && !tag1.trigger && tag0.motion != Motion::Dynamic &&
      tag1.motion != Motion::Dynamic) {
    return false;
  }
  return !exclusions_.excluded(object0, object1);
}

btPersistentManifold* ContactDispatcher::getNewManifold(const btCollisionObject* body0,
                                                        const btCollisionObject* body1) {
  btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(body0, body1);
  manifold->setContactBreakingThreshold(
      std::min(manifold->getContactBreakingThreshold(), btScalar(kContactBreakingDistance)));
  return manifold;
}

BulletScene::BulletScene(const LayerTable& layers, const PairExclusions& exclusions,
                         btVector3 gravity)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<ContactDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      filter_(layers, exclusions) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  world_->setGravity(gravity);
  // Resting statics keep their boxes; we refresh the ones we move ourselves.
  world_->setForceUpdateAllAabbs(false);
  // The tree box of a moved collider reaches ahead of its motion by half its size, so walkers
  // and traffic are re-sorted into the tree every few steps rather than every step. Pairs are
  // only candidates: contacts and queries still test the exact shapes.
  broadphase_->m_prediction = 1;
}

BulletScene::~BulletScene() {
  // Objects belong to the physics world's records, which remove them before we get here.
  world_.reset();
}

}  // namespace eng
