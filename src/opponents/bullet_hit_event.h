#pragma once
// A scene event on a target that the contact table does not know (a gun tower's head): every
// projectile of the dinosaur that reaches its collider sends "RecieveDamage" to the object, as
// the scene's hit events do.

#include "engine/core/behaviour.h"
#include "engine/core/events.h"

class BulletHitEvent : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<BulletHitEvent>& c);

  void onTriggerEnter(const eng::TriggerEvent& event) override;
};
