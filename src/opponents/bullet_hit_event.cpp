/*
 * Passes a hit on to its own object as a RecieveDamage message, once per projectile entering the
 * trigger.
 */
#include "opponents/bullet_hit_event.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "opponents/bullet_type.h"
#include "opponents/my_bullet.h"

void BulletHitEvent::describe(eng::ClassInfo<BulletHitEvent>& c) {
  c.name("BulletHitEvent");
}

void BulletHitEvent::onTriggerEnter(const eng::TriggerEvent& event) {
  const eng::GameObject& other = *event.other;
  if (!other.getComponent<MyBullet>() || !BulletType::mee) return;
  // Opponents' projectiles carry MyBullet too, so the parent pool tells whose shot it is.
  if (other.transform().parent() != &BulletType::mee->AllBullets->transform()) return;
  gameObject().sendMessage("RecieveDamage");
}
