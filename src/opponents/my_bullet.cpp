/*
 * Moves a pooled projectile by hand each frame and turns what its trigger meets into damage or a
 * contact-table hit. A launcher places it, sets `canMove` and activates it. The flight then ends
 * with its range spent, a trigger hit or a solid contact, and all three lead to `resetobj`, which
 * puts it back at its holder.
 */
#include "opponents/my_bullet.h"

#include "dino/apply_force_obj.h"
#include "dino/dino_controller.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/physics/rigidbody.h"
#include "opponents/bullet_type.h"
#include "opponents/soldier_controller.h"
#include "opponents/tanks_ai.h"

namespace {

constexpr float kExplosionSeconds = 0.5f;

// Objects with these tags must carry a TanksAi, since `hit` fetches it with requireComponent.
bool isTankTarget(const eng::GameObject& object) {
  return object.compareTag("militarytanker") || object.compareTag("wallstatue") ||
         object.compareTag("MailBox");
}

}  // namespace

void MyBullet::describe(eng::ClassInfo<MyBullet>& c) {
  c.name("MyBullet");
  describeHandler(c);
  c.call("resetobj", &MyBullet::resetobj)
      .field("speed", &MyBullet::speed)
      .field("range", &MyBullet::range)
      .field("canMove", &MyBullet::canMove)
      .field("dist", &MyBullet::dist);
}

void MyBullet::onFrame() {
  if (!canMove) return;
  // At the default 200 units per second, a frame of 1/60 s moves it about 3.3 units, and the
  // 250-unit range is spent after 1.25 s.
  const float step = speed * eng::time().delta();
  transform().translate(transform().forward() * step, eng::Space::World);
  dist += step;
  if (dist >= range) {
    canMove = false;
    resetobj();
  }
}

// Two projectiles meeting in the air would otherwise blow each other up, and the dinosaur's own
// shots leave from inside its body. Spent things (wrecks, bodies, the pieces thrown out of them)
// do not stop a shot either: the streets fill with them, and fire goes for what still stands.
bool MyBullet::passesThrough(const eng::GameObject& other) const {
  if (other.getComponent<MyBullet>()) return true;
  if (other.layer() == kDebrisLayer || other.compareTag("SecondHit") ||
      other.compareTag("Finish") || other.getComponent<ApplyForce_obj>()) {
    return true;
  }
  // The parent is the pool holder, so it tells who fired: only a child of `AllBullets` passes
  // through the dinosaur.
  const eng::Transform* pool = transform().parent();
  const bool fromDinosaur = BulletType::mee && pool == &BulletType::mee->AllBullets->transform();
  return fromDinosaur && other.getComponentInParent<DinoController>() != nullptr;
}

void MyBullet::onTriggerEnter(const eng::TriggerEvent& event) {
  eng::GameObject& other = *event.other;
  if (passesThrough(other) || other.compareTag("StreetLight")) return;
  hit(other);
  // Flight stops at once, but the object stays active for half a second so that the explosion can
  // be seen.
  canMove = false;
  ExploPtcl->setActive(true);
  invoke("resetobj", kExplosionSeconds);
}

void MyBullet::hit(eng::GameObject& other) {
  if (isTankTarget(other)) {
    // Zero makes the target use the dinosaur's `MakeDamage` in place of a fixed amount.
    eng::requireComponent<TanksAi>(other).RecieveDamage(0);
  } else if (other.compareTag("Soldier")) {
    eng::requireComponent<SoldierController>(other).RecieveDamage(0);
  } else {
    FromBulletHit(other, &gameObject());
  }
}

void MyBullet::onContactBegin(const eng::ContactEvent& contact) {
  FromBulletHit(*contact.other, &gameObject());
  resetobj();
}

void MyBullet::resetobj() {
  // Without this the next launch would start with part of its range already used.
  dist = 0;
  transform().setLocalPosition(eng::vec3(0));
  eng::Rigidbody& body = eng::requireComponent<eng::Rigidbody>(gameObject());
  body.setVelocity(eng::vec3(0));
  ExploPtcl->setActive(false);
  body.setKinematic(false);
  gameObject().setActive(false);
}
