#pragma once
// The in-level fire control. The on-screen FIRE button, the gamepad's right trigger (or X) and
// the F and left Ctrl keys all hold the "Fire1" virtual button; this turns its presses and
// releases into StartShooting and StopShooting of the level's projectile pools. Presses count
// only while play is on: not under the briefing, not once the level has failed.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class BulletType;

class FireButton : public eng::Behaviour {
 public:
  eng::Ref<BulletType> Bullets;

  static void describe(eng::ClassInfo<FireButton>& c);

  void onFrame() override;

 private:
  static bool playOn();
};
