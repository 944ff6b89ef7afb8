/*
 * Runs tanks, statues and other damageable objects with one script, where `Istanker`, `HasGun` and
 * `NeedRotation` choose which parts apply. `Settarget` supplies the target after a second, and a
 * timed or proximity start sets `CanFollow`; from then on the frame step steers, aims and
 * refreshes `DinoVisible`. The repeating `shotNow` and the delayed `ShotDino` read that flag
 * instead of casting rays themselves. When the health runs out, `RecieveDamage` sets `IsBlasted`
 * and hands over to `ForceObj`, which counts the kill, throws the pieces and checks the level's
 * targets.
 */
#include "opponents/tanks_ai.h"

#include "dino/dino_collider.h"
#include "dino/dino_obj.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/particle_effect.h"
#include "level/city_task_script.h"
#include "level/level_missionpage.h"
#include "level/play_area.h"
#include "opponents/opponent_shots.h"
#include "opponents/target_kills.h"

namespace {

constexpr float kTankTargetDelay = 1;
constexpr float kTankFirstShot = 0.2f;
constexpr float kTankShotFlight = 0.5f;
// Taken off the wake distance to get the gun's reach, so the object wakes before the dinosaur is
// in range: a wake distance of 150 gives a reach of 120.
constexpr int kFireReachShortfall = 30;
constexpr float kWreckBodyLifetime = 3;

constexpr int kTankerScore = 25;
constexpr int kStatueScore = 50;
constexpr int kMailBoxScore = 70;

}  // namespace

void TanksAi::describe(eng::ClassInfo<TanksAi>& c) {
  c.name("TanksAi")
      .call("Settarget", &TanksAi::Settarget)
      .call("StartFollowing", &TanksAi::StartFollowing)
      .call("shotNow", &TanksAi::shotNow)
      .call("ShotDino", &TanksAi::ShotDino)
      .call("RecieveDamage", &TanksAi::RecieveDamage)
      .field("Istanker", &TanksAi::Istanker)
      .field("HasGun", &TanksAi::HasGun)
      .field("NeedRotation", &TanksAi::NeedRotation)
      .field("TankMainHealth", &TanksAi::TankMainHealth)
      .field("CoorectionHeight", &TanksAi::CoorectionHeight)
      .field("ShootRate", &TanksAi::ShootRate)
      .field("TankHealth", &TanksAi::TankHealth)
      .field("TargetPos", &TanksAi::TargetPos)
      .field("CanFollow", &TanksAi::CanFollow)
      .field("IsBlasted", &TanksAi::IsBlasted)
      .field("StartedFollowing", &TanksAi::StartedFollowing)
      .field("AutoStart", &TanksAi::AutoStart)
      .field("StartWithDelay", &TanksAi::StartWithDelay)
      .field("DamagePercent", &TanksAi::DamagePercent)
      .field("IsFixedPostion", &TanksAi::IsFixedPostion)
      .field("DinoVisible", &TanksAi::DinoVisible)
      .field("runOnce", &TanksAi::runOnce)
      .field("MakeMoveFromDistance", &TanksAi::MakeMoveFromDistance)
      .field("BulletCount", &TanksAi::BulletCount)
      .field("force_obj", &TanksAi::force_obj);
}

void TanksAi::onFirstFrame() {
  // The health starts from `TankMainHealth`, so a value set on `TankHealth` beforehand has no
  // effect.
  TankHealth = TankMainHealth;
  invoke("Settarget", kTankTargetDelay);
}

void TanksAi::Settarget() {
  TargetPos = opponents::playerDinoObject();
}

void TanksAi::onFrame() {
  if (LevelMissionpage::gameStarted && (AutoStart || IsFixedPostion) && runOnce) {
    AutoStart = false;
    // Without this a fixed object would queue a start every frame, because `IsFixedPostion` stays
    // set after `AutoStart` is cleared.
    runOnce = false;
    invoke("StartFollowing", StartWithDelay);
  }
  if (CanFollow) {
    // Only a tanker that is neither fixed nor blasted steers. `TargetPos` can still be empty here
    // when the start comes before `Settarget` has run.
    if (!IsBlasted && !IsFixedPostion && m_agent && Istanker && TargetPos) {
      m_agent->setDestination(TargetPos->transform().position());
    }
    if (!IsBlasted) {
      aim();
      if (HasGun) testLineOfFire();
    }
  }
  // The proximity start happens before the level has started too.
  if (!StartedFollowing &&
      glm::distance(transform().position(), opponents::playerDinoObject().transform().position()) <=
          static_cast<float>(MakeMoveFromDistance)) {
    // Setting the flag keeps the proximity start from repeating on every later frame within the
    // distance, which would add a new shot repeat each time.
    StartedFollowing = true;
    StartFollowing();
  }
}

// `RefPoint` is turned straight at the target and its local angles are then split between two
// parts, so that the upper part only turns sideways and the cannon only tilts. Angles of 10 about
// x and 40 about y give the upper part (0, 40, 0) and the cannon (10, 0, 0). An object that is not
// a tanker stops after turning `RefPoint`.
void TanksAi::aim() {
  if (NeedRotation && TargetPos) {
    RefPoint->transform().lookAt(TargetPos->transform().position() +
                                 eng::vec3(0, CoorectionHeight, 0));
  }
  if (!Istanker) return;
  const eng::vec3 pivot = RefPoint->transform().localEulerAngles();
  Uperpart_obj->transform().setLocalEulerAngles({0, pivot.y, 0});
  Cannon_obj->transform().setLocalEulerAngles({pivot.x, 0, 0});
}

void TanksAi::testLineOfFire() {
  const eng::Transform& muzzle = firepoint->transform();
  targetPosition = muzzle.position();
  direction = muzzle.forward();
  const float reach = static_cast<float>(MakeMoveFromDistance - kFireReachShortfall);
  // When the ray meets nothing within reach, the last verdict stands; only a ray that meets
  // something changes it.
  if (const std::optional<bool> seen =
          opponents::dinoInLineOfFire(targetPosition, direction, reach))
    DinoVisible = *seen;
}

// Each start begins one more repeat: a tank started by the timed start and again by the
// proximity start fires twice per period.
void TanksAi::StartFollowing() {
  CanFollow = true;
  invokeRepeating("shotNow", kTankFirstShot, ShootRate);
}

void TanksAi::shotNow() {
  // The blast itself cancels nothing, so the repeats end here, at the next shot that falls due.
  // Until then a `ShotDino` already queued can still land.
  if (IsBlasted) cancelInvoke();
  if (!DinoVisible || !HasGun || IsBlasted || opponents::holdingFire()) return;
  fireEffect->play();
  if (Sound_Shot) Sound_Shot->play();
  opponents::launchOpponentShell(BulletCount, firepoint->transform());
  // The damage comes from this timed call and not from the shell's flight, so it falls due half a
  // second after the shot at any distance.
  invoke("ShotDino", kTankShotFlight);
}

void TanksAi::ShotDino() {
  // Sight is tested again on landing. The frame step has kept refreshing the flag meanwhile, so a
  // dinosaur that got behind cover within that half second is missed.
  if (!DinoVisible || !HasGun || opponents::holdingFire()) return;
  opponents::hurtDinosaur(DamagePercent);
}

void TanksAi::RecieveDamage(int damge) {
  const float damage = damge != 0 ? static_cast<float>(damge) : opponents::playerDino().MakeDamage;
  TankHealth -= damage;
  eng::Transform& bar = HealthObj->transform();
  const eng::vec3 scale = bar.localScale();
  bar.setLocalScale({TankHealth / TankMainHealth, scale.y, scale.z});
  // The bar's x scale decides: 50 left of a main health of 200 gives 0.25 and the object lives on,
  // while zero or less runs the blast below.
  if (bar.localScale().x > 0) return;
  IsBlasted = true;
  // The agent is switched off before `ForceObj` pushes the wreck, so that steering does not work
  // against the push. Only tankers are required to have one.
  if (Istanker) m_agent->setEnabled(false);
  BlastEffect->setActive(true);
  HealthObj->setActive(false);
  ForceObj(force_obj, gameObject(), false, false);
  DestroyObj->setActive(false);
}

void TanksAi::ForceObj(int speed, eng::GameObject& obj, bool _remove, bool noY) {
  // The kill is sorted by tag, so it must be counted before the next line replaces that tag; in
  // the other order no branch would match.
  countKill(obj);
  obj.setTag("SecondHit");
  // Together with the new tag this makes the object spent debris, which projectiles pass through,
  // so further fire does not count the same kill again.
  obj.setLayer(DinoCollider::kDebrisLayer);
  // A `speed` of zero or less means no push: the tag moves on to "Finish" and no rigidbody is
  // fetched or added.
  if (speed <= 0) {
    obj.setTag("Finish");
  } else {
    eng::Rigidbody* body = obj.getComponent<eng::Rigidbody>();
    if (!body) body = &obj.addComponent<eng::Rigidbody>();
    if (noY) {
      // The current flags are read and written back with y added, so axes that were already frozen
      // stay frozen.
      eng::AxisFlags frozen = body->freezePosition();
      frozen.y = true;
      body->setFreezePosition(frozen);
    }
    const float s = static_cast<float>(speed);
    // A `speed` of 100 gives a force of (-300, 200, 0), sideways and upward.
    body->addForce({-3 * s, 2 * s, 0}, eng::ForceMode::Force);
    // Only the rigidbody goes, not the object: after 3 s physics no longer moves the wreck, but it
    // stays in the scene.
    eng::destroy(*body, kWreckBodyLifetime);
  }
  if (_remove) obj.setActive(false);
  throwParts(speed);
  DinoCollider::myScript->TargetCheck();
  // A filled `Nextmission` makes this kill complete the mission. The flag is raised first, and as
  // `holdingFire` reads it, opponents stop firing and their queued shots no longer land.
  if (Nextmission) {
    PlayArea::IsIn_missionComplete = true;
    Nextmission->setActive(true);
    PlayArea::mYScript->MissionCompleteIn();
  }
}

// Picks the counter, score and sound from the tag of `obj`; an object with any other tag adds
// nothing. Each counter is raised before it is passed on, so the comparison with the target
// includes this kill.
void TanksAi::countKill(const eng::GameObject& obj) {
  const DinoCollider& handler = *DinoCollider::myScript;
  const eng::vec3 at = transform().position();
  if (obj.compareTag("militarytanker")) {
    DinoCollider::Count_Tanker += 1;
    opponents::addLevelScore(kTankerScore);
    opponents::popUpScore(kTankerScore, at);
    opponents::countTowardTarget(DinoCollider::Count_Tanker,
                                 {&CityTaskScript::Count_Tanker, &CityTaskScript::TickObj_Tanker},
                                 handler.TankersData, &*PlayArea::mYScript->Sound_Blast2);
  } else if (obj.compareTag("wallstatue")) {
    DinoCollider::Count_Statue += 1;
    opponents::addLevelScore(kStatueScore);
    opponents::popUpScore(kStatueScore, at);
    opponents::countTowardTarget(DinoCollider::Count_Statue,
                                 {&CityTaskScript::Count_Statue, &CityTaskScript::TickObj_Statue},
                                 handler.StatueData, &*PlayArea::mYScript->Sound_Blast1);
  } else if (obj.compareTag("MailBox")) {
    // This kind adds its score without a pop-up and passes no sound.
    DinoCollider::Count_Boats += 1;
    opponents::addLevelScore(kMailBoxScore);
    opponents::countTowardTarget(DinoCollider::Count_Boats,
                                 {&CityTaskScript::Count_Boats, &CityTaskScript::TickObj_Boat},
                                 handler.Boatsdata, nullptr);
  }
}

void TanksAi::throwParts(int speed) {
  const float s = static_cast<float>(speed);
  eng::Random& random = eng::random();
  for (const eng::Ref<eng::Rigidbody>& part : ChildObjectForBlast) {
    // A kinematic body ignores forces, so each piece is released before it is pushed.
    part->setKinematic(false);
    const float sideways = static_cast<float>(random.range(-5, 5));
    const float upward = static_cast<float>(random.range(2, 5));
    // With a `speed` of 100, draws of 3 and 4 give (300, 400, 0). The upward draw starts at 2, so
    // a positive `speed` lifts every piece, while the sideways draw can throw it either way.
    part->addForce({s * sideways, s * upward, 0}, eng::ForceMode::Force);
    part->setAngularVelocity({static_cast<float>(random.range(-1, 1)),
                              static_cast<float>(random.range(-1, 1)),
                              static_cast<float>(random.range(-1, 1))});
  }
}
