#pragma once
// A foot soldier. It waits until the level has started and the dinosaur comes within
// `MakeMoveFromDistance` (or starts by itself after the briefing), then runs after the dinosaur
// as a crowd agent, stops `stopDistance` short of it along the path and fires every
// `mf_ShootSpeed` seconds. A shot hurts only when the muzzle's ray meets the dinosaur's body
// first, and lands 0.2 s later unless a later ray has lost the dinosaur meanwhile.
//
// The soldier's object is tagged "Soldier" while it lives and "SecondHit" once it is dead. Its
// death counts once toward the level's soldier target, scores 10, and leaves the body on the
// ground for 3 s. The chase decision and the shots run on repeating calls; only the steering and
// the run/stand switch run every frame.
//
// "AnimCount" of the body's state machine: 5 run, 10 stand and shoot, 20 die.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class Animator;
class AudioSource;
class NavMeshAgent;
class ParticleEffect;
class Transform;
}  // namespace eng

class SoldierController : public eng::Behaviour {
 public:
  bool IsFixedPostion = false;  // keeps its post: never sets a destination
  float MainHealth = 100;
  float personHealth = 100;  // only ever lowered
  // The health bar: local x scale personHealth / MainHealth; its parent is the bar's holder.
  eng::Ref<eng::GameObject> HealthObj;
  eng::Ref<eng::ParticleEffect> Fire_Particle;  // muzzle flash of a shot that sees the dinosaur
  eng::Ref<eng::GameObject> BloodObj;           // shown at death
  eng::Ref<eng::Transform> Bullet_Pos;          // the muzzle
  eng::Ref<eng::Animator> _animator;
  float mf_Walkspeed = 3.5f;
  float mf_ShootSpeed = 1.5f;  // seconds between shots, at least 1.5
  eng::Ref<eng::NavMeshAgent> agent;
  std::vector<eng::Ref<eng::GameObject>> TargetObjList;  // not read by the logic
  eng::Ref<eng::GameObject> mg_CurrentTargetObj;         // the dinosaur, 2 s after the first frame
  eng::Ref<eng::GameObject> DestroyObj;                  // hidden at death
  eng::Ref<eng::GameObject> TargetObj;                   // not read by the logic
  eng::Ref<eng::GameObject> tragetPos;                   // not read by the logic
  bool AutoStart = false;
  float StartWithDelay = 0.5f;     // after the level start, for AutoStart
  int MakeMoveFromDistance = 150;  // straight-line wake distance
  // Steers and switches between running and standing every frame; when clear only the
  // 0.25 s chase check steers it.
  bool mb_IsActive = true;
  float DamagePercent = 2;  // health off the dinosaur per landed shot
  eng::Ref<eng::GameObject> obj_MapUI;
  eng::Ref<eng::AudioSource> Sound_Shot;  // the report of a shot that sees the dinosaur

  static void describe(eng::ClassInfo<SoldierController>& c);

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  // Named calls.
  void StartSoldier();
  void MoveTowardsObj();
  void StartFollowing();
  void ShootPlayer();
  void ShotDino();
  void DestroySoldier();

  // 0 stands for the player dinosaur's own hit damage.
  void RecieveDamage(int mdamage);
  void Call_Death();
  void DisableUI();
  void CancelShootInvoke() {}

 private:
  static constexpr float kChasePeriod = 0.25f;

  void setAnimation(int count);
  void beginChaseChecks();
  bool stopAtLevelComplete();
  void runOrStand();
  float remainingDistance() const;
  eng::vec3 dinoPosition() const;

  eng::Ref<eng::GameObject> _obj;  // not read by the logic
  int stopDistance = 80;
  bool isShooting = false;
  bool isMoving = true;
  bool isStoppedUpdate = false;
  bool CanFollow = false;
  bool IsKilled = false;
  eng::vec3 targetPosition{0};
  eng::vec3 direction{0};
  bool DinoVisible = false;
};
