/*
 * Fires by reusing projectiles: each shot takes the next child of the shared pool, places it at
 * this muzzle, turns it to the aim point and switches it on.
 */
#include "opponents/bullet_genrator.h"

#include "dino/dino_obj.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/scene/particle_effect.h"
#include "opponents/bullet_type.h"
#include "opponents/my_bullet.h"

void BulletGenrator::describe(eng::ClassInfo<BulletGenrator>& c) {
  c.name("BulletGenrator").staticField("mb_ulletCount", &mb_ulletCount);
}

void BulletGenrator::onFirstFrame() {
  transform().lookAt(Dino_Obj::mee->TargetPoint->transform().position());
}

void BulletGenrator::shootBullet(const eng::Transform& pointObj) {
  FireeEffect->play();
  // Wrapping comes before the lookup, so the index stays in 0..47: after child 47 the count is 48,
  // and the next shot takes child 0.
  if (mb_ulletCount >= kPoolSize) mb_ulletCount = 0;
  eng::GameObject& shell =
      eng::requireChild(*BulletType::mee->AllBullets, static_cast<std::size_t>(mb_ulletCount));
  shell.transform().setPosition(transform().position());
  shell.transform().lookAt(pointObj.position());
  eng::requireComponent<MyBullet>(shell).canMove = true;
  shell.setActive(true);
  mb_ulletCount += 1;
}
