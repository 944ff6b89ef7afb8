#pragma once
// A projectile of either pool. It flies straight along its facing, and what it meets gets the
// dinosaur's contact table with the projectile as the handler: tanks, statues, mailboxes and
// soldiers take its damage, street lights let it through, everything else is hit as if the
// dinosaur had touched it. It then shows its explosion and goes back to its pool holder half a
// second later. Its damage to the dinosaur itself comes from the shooter's timed hit, not from
// here.
//
// Projectiles sit on the debris layer, where the table's projectile-only rows apply (electric
// boxes, oil tankers), and never publish themselves as the contact handler. They pass through
// each other and through spent debris, and the dinosaur's own projectiles pass through the
// dinosaur.

#include "dino/dino_collider.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class MyBullet : public DinoCollider {
 public:
  float speed = 200;  // units per second
  float range = 250;  // flight after which it returns to its pool
  bool canMove = false;
  eng::Ref<eng::GameObject> ExploPtcl;  // shown on a hit

  MyBullet() = default;
  MyBullet(const MyBullet&) = default;
  ~MyBullet() override = default;

  static void describe(eng::ClassInfo<MyBullet>& c);

  void onFrame() override;
  void onTriggerEnter(const eng::TriggerEvent& event) override;
  void onContactBegin(const eng::ContactEvent& contact) override;
  // Back to the pool: at the holder, still, hidden.
  void resetobj();

  float flown() const { return dist; }

 private:
  bool passesThrough(const eng::GameObject& other) const;
  void hit(eng::GameObject& other);

  float dist = 0;
};
