#pragma once
// The level's two projectile pools and the dinosaur's fire control. The pools are pre-placed
// objects whose children are projectiles (MyBullet): `AllBullets` for the dinosaur (48),
// `AllBullets_Ai` for the towers and tanks (21). Nothing is created while playing: every shot
// takes the next projectile of its pool in turn.
//
// While the fire control is held, every muzzle of the player dinosaur fires once a second, the
// first volley at once. Each press starts a new firing routine; one still waiting from an earlier
// press carries on if the control is held again when its wait ends.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/static_field.h"

namespace eng {
class AudioSource;
}

class BulletType : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::GameObject>> Bullet1;  // not read by the logic
  std::vector<eng::Ref<eng::GameObject>> Bullet2;  // not read by the logic
  eng::Ref<eng::GameObject> FireEffect;            // not read by the logic
  eng::Ref<eng::GameObject> ShootPoint;            // not read by the logic
  eng::Ref<eng::GameObject> AllBullets;            // the dinosaur's pool
  eng::Ref<eng::GameObject> AllBullets_Ai;         // the opponents' pool
  eng::Ref<eng::AudioSource> Sound_Bullet;         // once per volley of the dinosaur

  static inline eng::Static<eng::Ref<BulletType>> mee;

  static void describe(eng::ClassInfo<BulletType>& c);

  void onFirstFrame() override;

  // The fire control pressed and released.
  void StartShooting();
  void StopShooting();
  eng::Routine Shootwithloop();
  // One volley: every muzzle of the player dinosaur, in order, toward its target point.
  void ShootFromDino();

  bool firing() const { return CanShoot; }

 private:
  bool CanShoot = false;
};
