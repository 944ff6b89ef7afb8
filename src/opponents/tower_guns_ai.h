#pragma once
// A gun tower: a fixed turret that turns toward the dinosaur every frame and, while the
// dinosaur is within 80 units and its muzzle's ray meets it, fires an opponents' projectile
// every 2 s; each such shot costs the dinosaur `DamagePercent` 0.5 s later, unless the ray has
// lost it meanwhile (the ray is tested every frame). A destroyed tower neither turns nor fires
// and counts for nothing.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class AudioSource;
class NavMeshAgent;
class ParticleEffect;
}  // namespace eng

class TowerGunsAi : public eng::Behaviour {
 public:
  static constexpr float kRange = 80;

  float TankMainHealth = 100;
  float TankHealth = 100;
  eng::Ref<eng::GameObject> HealthObj;  // local x scale TankHealth / TankMainHealth
  bool IsBlasted = false;
  eng::Ref<eng::GameObject> BlastEffect;
  eng::Ref<eng::NavMeshAgent> m_agent;  // may be unset; switched off at destruction
  eng::Ref<eng::GameObject> firepoint;  // muzzle
  eng::Ref<eng::ParticleEffect> fireEffect;
  float DamagePercent = 5;
  eng::Ref<eng::AudioSource> Sound_Shot;  // the report of each shot

  static void describe(eng::ClassInfo<TowerGunsAi>& c);

  void onFirstFrame() override;
  void onFrame() override;

  // Named calls.
  void shotNow();
  void ShotDino();

  // Takes the player dinosaur's hit damage.
  void RecieveDamage();

 private:
  bool StartShooting = false;
  eng::vec3 targetPosition{0};
  eng::vec3 direction{0};
  bool DinoVisible = false;
  int BulletCount = 0;
};
