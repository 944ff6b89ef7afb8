#pragma once
// A tank, a static gun, or a gun-less target (wall statue, mailbox): one behaviour, chosen by its
// flags and its object's tag. A tank (`Istanker`) wakes when the dinosaur comes within
// `MakeMoveFromDistance` (or after the briefing, for AutoStart and fixed ones), chases it as a
// crowd agent, turns turret and barrel toward it and fires an opponents' projectile every
// `ShootRate` seconds while the barrel's ray meets the dinosaur; each such shot costs the
// dinosaur `DamagePercent` 0.5 s later, unless the ray has lost it meanwhile.
//
// Projectiles and blasts wear it down; at zero health it blows up once: the explosion shows,
// its parts are thrown about, and a "militarytanker", "wallstatue" or "MailBox" counts toward the
// tanker, statue or boat target with its score. The tag then becomes "SecondHit", which is what
// keeps a wreck from being counted again.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class AudioSource;
class NavMeshAgent;
class ParticleEffect;
class Rigidbody;
}  // namespace eng

class TanksAi : public eng::Behaviour {
 public:
  bool Istanker = true;      // chases with its agent, turns turret and barrel
  bool HasGun = true;        // tests its line of fire and fires
  bool NeedRotation = true;  // turns RefPoint toward the dinosaur
  float TankMainHealth = 100;
  float CoorectionHeight = 10;  // aim this far above the dinosaur's feet
  float ShootRate = 2;
  float TankHealth = 100;
  eng::Ref<eng::GameObject> HealthObj;  // local x scale TankHealth / TankMainHealth
  eng::Ref<eng::NavMeshAgent> m_agent;  // may be unset on static ones
  eng::Ref<eng::GameObject> TargetPos;  // the dinosaur, 1 s after the first frame
  bool CanFollow = false;
  // The aiming pivot; its local yaw turns the turret, its local pitch tilts the barrel.
  eng::Ref<eng::GameObject> RefPoint;
  eng::Ref<eng::GameObject> Uperpart_obj;  // turret
  eng::Ref<eng::GameObject> Cannon_obj;    // barrel
  eng::Ref<eng::GameObject> firepoint;     // muzzle
  eng::Ref<eng::ParticleEffect> fireEffect;
  eng::Ref<eng::GameObject> BlastEffect;
  bool IsBlasted = false;
  bool StartedFollowing = false;
  std::vector<eng::Ref<eng::Rigidbody>> ChildObjectForBlast;  // thrown about at the blast
  eng::Ref<eng::GameObject> DestroyObj;                       // hidden at the blast
  bool AutoStart = false;
  float StartWithDelay = 0.5f;
  eng::Ref<eng::GameObject> Nextmission;  // may be unset
  float DamagePercent = 2;
  bool IsFixedPostion = false;     // never sets a destination; starts after the briefing
  int MakeMoveFromDistance = 180;  // wake distance; the line of fire reaches 30 less
  int force_obj = 50;
  eng::Ref<eng::AudioSource> Sound_Shot;  // the report of each shot

  static void describe(eng::ClassInfo<TanksAi>& c);

  void onFirstFrame() override;
  void onFrame() override;

  // Named calls.
  void Settarget();
  void StartFollowing();
  void shotNow();
  void ShotDino();

  // 0 stands for the player dinosaur's own hit damage.
  void RecieveDamage(int damge);
  // The blast: counts and scores by the tag of `obj`, retags it, throws it and the parts.
  void ForceObj(int speed, eng::GameObject& obj, bool _remove, bool noY);

 protected:
  int BulletCount = 0;  // next projectile of the opponents' pool

 private:
  void aim();
  void testLineOfFire();
  void countKill(const eng::GameObject& obj);
  void throwParts(int speed);

  eng::vec3 targetPosition{0};
  eng::vec3 direction{0};
  bool DinoVisible = false;
  bool runOnce = true;
  std::vector<eng::vec3> aipathCurvePoints;  // not read by the logic
};
