/*
 * Drives a gun tower from two clocks that meet in a few shared flags. The frame step aims, then
 * records whether the dinosaur is in range and in the line of fire; the repeating `shotNow` reads
 * those flags, fires, and schedules the damage. Hits from the dinosaur shrink the health bar until
 * `IsBlasted` stops both aiming and firing.
 */
#include "opponents/tower_guns_ai.h"

#include "dino/dino_obj.h"
#include "engine/audio/audio_source.h"
#include "engine/core/current_world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/particle_effect.h"
#include "opponents/opponent_shots.h"

namespace {

constexpr float kTowerFirstShot = 1;
constexpr float kShotPeriod = 2;
constexpr float kTowerShotFlight = 0.5f;
constexpr float kTowerAimRise = 5;
const eng::vec3 kTowerBarHeightScale{0.9f, 0.9f, 0};

}  // namespace

void TowerGunsAi::describe(eng::ClassInfo<TowerGunsAi>& c) {
  c.name("TowerGunsAi")
      .call("shotNow", &TowerGunsAi::shotNow)
      .call("ShotDino", &TowerGunsAi::ShotDino)
      .call("RecieveDamage", &TowerGunsAi::RecieveDamage)
      .field("TankMainHealth", &TowerGunsAi::TankMainHealth)
      .field("TankHealth", &TowerGunsAi::TankHealth)
      .field("IsBlasted", &TowerGunsAi::IsBlasted)
      .field("DamagePercent", &TowerGunsAi::DamagePercent)
      .field("StartShooting", &TowerGunsAi::StartShooting)
      .field("DinoVisible", &TowerGunsAi::DinoVisible)
      .field("BulletCount", &TowerGunsAi::BulletCount);
}

void TowerGunsAi::onFirstFrame() {
  // Tries at 1 s, 3 s, 5 s and so on. The timer is not cancelled here, so `shotNow` has to check
  // for itself whether it may fire.
  invokeRepeating("shotNow", kTowerFirstShot, kShotPeriod);
}

// One ray of at most 80 units a frame, and only while the dinosaur is that close.
void TowerGunsAi::onFrame() {
  if (IsBlasted) return;
  const eng::vec3 dino = opponents::playerDinoObject().transform().position();
  // Turning comes before the range check, so the tower also follows a dinosaur it cannot reach.
  // The muzzle is read afterwards so that its ray has this frame's aim.
  transform().lookAt(dino + eng::vec3(0, kTowerAimRise, 0));
  if (glm::distance(transform().position(), dino) > kRange) {
    StartShooting = false;
    return;
  }
  StartShooting = true;
  const eng::Transform& muzzle = firepoint->transform();
  targetPosition = muzzle.position();
  direction = muzzle.forward();
  // An empty result leaves `DinoVisible` as the last answer set it.
  if (const std::optional<bool> seen =
          opponents::dinoInLineOfFire(targetPosition, direction, kRange))
    DinoVisible = *seen;
}

void TowerGunsAi::shotNow() {
  if (!StartShooting || !DinoVisible || IsBlasted || opponents::holdingFire()) return;
  fireEffect->play();
  if (Sound_Shot) Sound_Shot->play();
  opponents::launchOpponentShell(BulletCount, firepoint->transform());
  invoke("ShotDino", kTowerShotFlight);
}

// A shot fired just before the tower was destroyed still lands.
void TowerGunsAi::ShotDino() {
  if (!DinoVisible || opponents::holdingFire()) return;
  opponents::hurtDinosaur(DamagePercent);
}

void TowerGunsAi::RecieveDamage() {
  TankHealth -= opponents::playerDino().MakeDamage;
  eng::Transform& bar = HealthObj->transform();
  bar.setLocalScale({TankHealth / TankMainHealth, kTowerBarHeightScale.x, kTowerBarHeightScale.y});
  // The bar's scale doubles as the health test: with 100 full health, 25 left gives 0.25 and the
  // tower stands, while exactly 0 destroys it.
  if (bar.localScale().x > 0) return;
  gameObject().setTag("SecondHit");
  IsBlasted = true;
  BlastEffect->setActive(true);
  if (m_agent) m_agent->setEnabled(false);
}
