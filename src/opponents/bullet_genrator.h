#pragma once
// One muzzle of the player dinosaur (its Dino_Obj lists them in ShootPoint). Each shot takes the
// next projectile of the dinosaur's pool, counted across all muzzles, and flies it from here
// toward the aim point.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

namespace eng {
class ParticleEffect;
class Transform;
}  // namespace eng

class BulletGenrator : public eng::Behaviour {
 public:
  static constexpr int kPoolSize = 48;

  eng::Ref<eng::ParticleEffect> FireeEffect;  // muzzle flash
  // The next projectile of the dinosaur's pool, shared by every muzzle; wraps at kPoolSize.
  static inline eng::Static<int> mb_ulletCount{0};

  static void describe(eng::ClassInfo<BulletGenrator>& c);

  void onFirstFrame() override;
  void shootBullet(const eng::Transform& pointObj);
};
