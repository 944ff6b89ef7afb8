/*
 * Runs a soldier from waking to death along two cooperating paths. The frame path steers and
 * switches between running and standing, while repeating named calls decide when shooting begins
 * and carry out the shots. `StartSoldier` fills the target and begins the chase checks, and
 * `CanFollow` gates both paths. A shot is a chain: `ShootPlayer` casts the ray, and `ShotDino`
 * takes off the health later if the latest verdict still has the dinosaur in sight. `Call_Death`
 * cancels the pending calls and schedules the hiding of the body.
 */
#include "opponents/soldier_controller.h"

#include "dino/dino_collider.h"
#include "dino/dino_obj.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/particle_effect.h"
#include "level/city_task_script.h"
#include "level/level_missionpage.h"
#include "level/play_area.h"
#include "opponents/opponent_shots.h"
#include "opponents/target_kills.h"

namespace {

constexpr float kTargetDelay = 2;  // the dinosaur is looked up this long after the first frame
constexpr float kMinShootPeriod = 1.5f;
constexpr float kFirstShot = 0.1f;
constexpr float kAimRise = 8;  // shots aim this far above the dinosaur's feet
constexpr float kShotReach = 200;
constexpr float kShotFlight = 0.2f;  // from the shot to the hit
constexpr float kBodyStays = 3;
constexpr int kKillScore = 10;
// Its x and y become the bar's local y and z scales in `RecieveDamage`, because the local x scale
// carries the health.
const eng::vec3 kBarHeightScale{0.9f, 0.9f, 0};

enum AnimCount { kRun = 5, kShoot = 10, kDie = 20 };

}  // namespace

void SoldierController::describe(eng::ClassInfo<SoldierController>& c) {
  c.name("SoldierController")
      .call("StartSoldier", &SoldierController::StartSoldier)
      .call("MoveTowardsObj", &SoldierController::MoveTowardsObj)
      .call("StartFollowing", &SoldierController::StartFollowing)
      .call("ShootPlayer", &SoldierController::ShootPlayer)
      .call("ShotDino", &SoldierController::ShotDino)
      .call("DestroySoldier", &SoldierController::DestroySoldier)
      .call("RecieveDamage", &SoldierController::RecieveDamage)
      .call("Call_Death", &SoldierController::Call_Death)
      .call("DisableUI", &SoldierController::DisableUI)
      .call("CancelShootInvoke", &SoldierController::CancelShootInvoke)
      .field("IsFixedPostion", &SoldierController::IsFixedPostion)
      .field("MainHealth", &SoldierController::MainHealth)
      .field("personHealth", &SoldierController::personHealth)
      .field("mf_Walkspeed", &SoldierController::mf_Walkspeed)
      .field("mf_ShootSpeed", &SoldierController::mf_ShootSpeed)
      .field("mg_CurrentTargetObj", &SoldierController::mg_CurrentTargetObj)
      .field("AutoStart", &SoldierController::AutoStart)
      .field("StartWithDelay", &SoldierController::StartWithDelay)
      .field("MakeMoveFromDistance", &SoldierController::MakeMoveFromDistance)
      .field("mb_IsActive", &SoldierController::mb_IsActive)
      .field("DamagePercent", &SoldierController::DamagePercent)
      .field("stopDistance", &SoldierController::stopDistance)
      .field("isShooting", &SoldierController::isShooting)
      .field("isMoving", &SoldierController::isMoving)
      .field("isStoppedUpdate", &SoldierController::isStoppedUpdate)
      .field("CanFollow", &SoldierController::CanFollow)
      .field("IsKilled", &SoldierController::IsKilled)
      .field("DinoVisible", &SoldierController::DinoVisible);
}

void SoldierController::onCreate() {
  // The agent's object is brought to the soldier before anything steers it, so its paths begin
  // where the soldier stands.
  agent->gameObject().transform().setPosition(transform().position());
  agent->setSpeed(mf_Walkspeed);
  agent->setAutoBraking(true);
}

void SoldierController::onFirstFrame() {
  invoke("StartSoldier", kTargetDelay);
}

void SoldierController::StartSoldier() {
  // The period is raised before the checks begin, since the first check in range starts the shots
  // with it: a value of 0.5 becomes 1.5.
  if (mf_ShootSpeed < kMinShootPeriod) mf_ShootSpeed = kMinShootPeriod;
  mg_CurrentTargetObj = opponents::playerDinoObject();
  beginChaseChecks();
}

void SoldierController::beginChaseChecks() {
  invokeRepeating("MoveTowardsObj", kChasePeriod, kChasePeriod);
}

void SoldierController::onFrame() {
  const bool started = LevelMissionpage::gameStarted;
  if (started && AutoStart) {
    // Clearing the flag makes this a single start; otherwise every frame would queue another
    // `StartFollowing`.
    AutoStart = false;
    invoke("StartFollowing", StartWithDelay);
  }
  if (started && CanFollow && !IsKilled) {
    // The level-complete test runs first, so even a soldier with `mb_IsActive` clear has its agent
    // stopped. Returning skips the distance test below at no cost, because `CanFollow` is already
    // set here.
    if (stopAtLevelComplete() || !mb_IsActive) return;
    // The target stays empty until `StartSoldier` has run, and a soldier near the dinosaur can
    // wake before that.
    if (!IsFixedPostion && mg_CurrentTargetObj) agent->setDestination(dinoPosition());
    runOrStand();
  }
  // Waking by distance happens before the level has started too.
  if (!CanFollow &&
      glm::distance(transform().position(), opponents::playerDinoObject().transform().position()) <=
          MakeMoveFromDistance) {
    CanFollow = true;
  }
}

// The first frame that sees the level complete stops the agent and nothing else; the agent of a
// soldier that was running stays stopped until it next switches to standing and back.
bool SoldierController::stopAtLevelComplete() {
  if (DinoCollider::Is_LeveComplete && !isStoppedUpdate) {
    isStoppedUpdate = true;
    agent->setStopped(true);
    return true;
  }
  // The stop is undone only for a soldier that was running; one that was standing in range must
  // keep its agent stopped.
  if (!DinoCollider::Is_LeveComplete && isMoving && isStoppedUpdate) {
    isStoppedUpdate = false;
    agent->setStopped(false);
  }
  return false;
}

// Acts only when the state changes, so the agent and animation calls run once per crossing of
// `stopDistance`. With the default of 80, a remaining path of 80 makes the soldier stand and one
// of 81 makes it run. Running again also restarts the chase checks, which `MoveTowardsObj` cancels
// when shooting begins.
void SoldierController::runOrStand() {
  const float remaining = remainingDistance();
  if (isMoving) {
    if (remaining <= static_cast<float>(stopDistance)) {
      isMoving = false;
      agent->setStopped(true);
      setAnimation(kShoot);
    }
  } else if (remaining > static_cast<float>(stopDistance)) {
    isMoving = true;
    agent->setStopped(false);
    setAnimation(kRun);
    beginChaseChecks();
  }
}

// The chase check. Shots begun here are never cancelled by running again: each return into
// range adds one more repeat beside those already firing, until death cancels them all.
void SoldierController::MoveTowardsObj() {
  if (!LevelMissionpage::gameStarted || !CanFollow) return;
  if (!IsFixedPostion) agent->setDestination(dinoPosition());
  const float remaining = remainingDistance();
  // `isShooting` keeps one stay in range from starting several repeats. The first shot follows
  // after 0.1 s and the next ones at `mf_ShootSpeed` intervals. The check then cancels itself, and
  // `runOrStand` brings it back once the dinosaur has moved off.
  if (remaining <= static_cast<float>(stopDistance) && !isShooting) {
    isShooting = true;
    setAnimation(kShoot);
    invokeRepeating("ShootPlayer", kFirstShot, mf_ShootSpeed);
    cancelInvoke("MoveTowardsObj");
  } else if (isShooting && remaining > static_cast<float>(stopDistance)) {
    // Clearing the flag lets the next arrival within `stopDistance` begin shooting again.
    isShooting = false;
    beginChaseChecks();
  }
}

void SoldierController::StartFollowing() {
  CanFollow = true;
}

void SoldierController::ShootPlayer() {
  // Returning here skips one shot without ending the repeat, so later calls test the same
  // conditions afresh.
  if (!CanFollow || IsKilled || opponents::holdingFire()) return;
  const eng::vec3 target = mg_CurrentTargetObj->transform().position();
  // The body turns before the muzzle is aimed, because turning it afterwards would swing a muzzle
  // that hangs under it off the target.
  transform().lookAt(target);
  Bullet_Pos->lookAt(target + eng::vec3(0, kAimRise, 0));
  targetPosition = Bullet_Pos->position();
  direction = Bullet_Pos->forward();
  const std::optional<bool> seen =
      opponents::dinoInLineOfFire(targetPosition, direction, kShotReach);
  // A ray that meets nothing leaves `DinoVisible` as it was, so a shot already on its way keeps
  // its verdict. A ray that meets something else clears the flag, and that shot misses.
  if (!seen) return;
  DinoVisible = *seen;
  if (!DinoVisible) return;
  Fire_Particle->play();
  if (Sound_Shot) Sound_Shot->play();
  invoke("ShotDino", kShotFlight);
}

// A ray cast since the shot may have lost the dinosaur: then this shot misses too.
void SoldierController::ShotDino() {
  if (!DinoVisible || opponents::holdingFire()) return;
  opponents::hurtDinosaur(DamagePercent);
}

void SoldierController::RecieveDamage(int mdamage) {
  const float damage =
      mdamage != 0 ? static_cast<float>(mdamage) : opponents::playerDino().MakeDamage;
  personHealth -= damage;
  eng::Transform& bar = HealthObj->transform();
  // The x scale is the share of health left and also the death test: 30 of 100 gives 0.3 and the
  // soldier lives, while zero or less kills it.
  bar.setLocalScale({personHealth / MainHealth, kBarHeightScale.x, kBarHeightScale.y});
  if (bar.localScale().x <= 0) {
    Call_Death();
    // `MyBullet` flies through anything with this tag, so later projectiles do not damage the body
    // and count a second death.
    gameObject().setTag("SecondHit");
  }
}

void SoldierController::Call_Death() {
  // The counter goes up before it is passed on below, so this death is part of the total that is
  // compared with the target.
  DinoCollider::Count_Soldier += 1;
  opponents::addLevelScore(kKillScore);
  opponents::popUpScore(kKillScore, transform().position());
  opponents::countTowardTarget(DinoCollider::Count_Soldier,
                               {&CityTaskScript::Count_Soldier, &CityTaskScript::TickObj_Soldier},
                               DinoCollider::myScript->SoldierData,
                               &*PlayArea::mYScript->Sound_Human);
  // This has to come before `DestroySoldier` is queued at the end, or it would cancel that call as
  // well.
  cancelInvoke();  // pending shots too
  BloodObj->setActive(true);
  // From here on `onFrame` neither steers nor switches between running and standing, so the death
  // animation is not replaced from there, and `ShootPlayer` returns at once.
  IsKilled = true;
  agent->setStopped(true);
  setAnimation(kDie);
  DestroyObj->setActive(false);
  // The holder is hidden rather than the bar alone, so whatever else hangs under it goes too.
  if (eng::Transform* holder = HealthObj->transform().parent())
    holder->gameObject().setActive(false);
  // The dinosaur walks through the body.
  eng::requireComponent<eng::BoxCollider>(gameObject()).setTrigger(true);
  // The targets are checked only after the count and the score include this soldier.
  DinoCollider::myScript->TargetCheck();
  invoke("DestroySoldier", kBodyStays);
}

void SoldierController::DestroySoldier() {
  gameObject().setActive(false);
}

void SoldierController::DisableUI() {
  obj_MapUI->setActive(false);
}

void SoldierController::setAnimation(int count) {
  _animator->setInteger("AnimCount", count);
}

float SoldierController::remainingDistance() const {
  return agent->remainingDistance();
}

// Reads the target without testing it, so `mg_CurrentTargetObj` has to be set before the call.
eng::vec3 SoldierController::dinoPosition() const {
  return mg_CurrentTargetObj->transform().position();
}
