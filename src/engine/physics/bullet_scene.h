#pragma once
// The Bullet objects behind one physics world: collision configuration, dispatcher, broadphase
// with our pair filter, solver and the discrete dynamics world, torn down in the right order.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/layer_table.h"

namespace eng {

// Pairs of colliders that game code has told to pass through each other.
class PairExclusions {
 public:
  virtual bool excluded(const btCollisionObject& object0,
                        const btCollisionObject& object1) const = 0;

 protected:
  ~PairExclusions() = default;
};

// Decides which broadphase pairs exist at all. Static and kinematic solids never pair with each
// other (a city of touching buildings would flood the pair cache); triggers pair with anything,
// static ones included, so a trigger moved over bodiless props still reports them.
class PairFilter final : public btOverlapFilterCallback {
 public:
  PairFilter(const LayerTable& layers, const PairExclusions& exclusions)
      : layers_(layers), exclusions_(exclusions) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const LayerTable& layers_;
  const PairExclusions& exclusions_;
};

// Caps the contact breaking distance: Bullet scales it with object size, which makes large
// props "touch" well before they meet.
class ContactDispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  btPersistentManifold* getNewManifold(const btCollisionObject* body0,
                                       const btCollisionObject* body1) override;
};

inline constexpr float kContactBreakingDistance = 0.02f;

class BulletScene {
 public:
  BulletScene(const LayerTable& layers, const PairExclusions& exclusions, btVector3 gravity);
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  btDiscreteDynamicsWorld& world() { return *world_; }
  const btDiscreteDynamicsWorld& world() const { return *world_; }
  btDispatcher& dispatcher() { return *dispatcher_; }

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<ContactDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  PairFilter filter_;
};

}  // namespace eng
