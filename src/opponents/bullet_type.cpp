/*
 * Runs the dinosaur's fire control as a repeating routine governed by one flag, CanShoot. Pressing
 * sets the flag and starts the routine, and releasing only clears the flag, which the routine
 * reads before each volley. A volley passes one aim point to all of the dinosaur's muzzles and
 * plays one sound.
 */
#include "opponents/bullet_type.h"

#include "dino/dino_obj.h"
#include "engine/audio/audio_source.h"
#include "engine/input/joystick.h"
#include "opponents/bullet_genrator.h"
#include "opponents/opponent_shots.h"

namespace {

constexpr float kVolleyPeriod = 1;

}  // namespace

void BulletType::describe(eng::ClassInfo<BulletType>& c) {
  c.name("BulletType")
      .call("StartShooting", &BulletType::StartShooting)
      .call("StopShooting", &BulletType::StopShooting)
      .call("Shootwithloop", &BulletType::Shootwithloop)
      .call("ShootFromDino", &BulletType::ShootFromDino)
      .field("AllBullets", &BulletType::AllBullets)
      .field("AllBullets_Ai", &BulletType::AllBullets_Ai)
      .field("CanShoot", &BulletType::CanShoot)
      .instance("mee", &mee);
}

void BulletType::onFirstFrame() {
  mee = *this;
}

// A held fire control also keeps a single touch from turning the orbit camera.
void BulletType::StartShooting() {
  // Must be set before the routine starts, because the loop tests the flag ahead of its first
  // volley.
  CanShoot = true;
  startRoutine("Shootwithloop");
  eng::Joystick::Isdraging = true;
}

void BulletType::StopShooting() {
  CanShoot = false;
  eng::Joystick::Isdraging = false;
}

eng::Routine BulletType::Shootwithloop() {
  // After a release the routine still sleeps out its wait, then finds the flag clear and ends.
  while (CanShoot) {
    ShootFromDino();
    co_await eng::waitSeconds(kVolleyPeriod);
  }
}

void BulletType::ShootFromDino() {
  Dino_Obj& dinosaur = opponents::playerDino();
  const eng::Transform& aim = dinosaur.TargetPoint->transform();
  for (const eng::Ref<BulletGenrator>& muzzle : dinosaur.ShootPoint) muzzle->shootBullet(aim);
  Sound_Bullet->play();
}
