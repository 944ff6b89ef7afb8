/*
 * Turns the edges of the virtual fire button into calls on the projectile pools, and stops the
 * firing when play ends.
 */
#include "opponents/fire_button.h"

#include "engine/input/input.h"
#include "level/game_timer_handler.h"
#include "level/play_area.h"
#include "opponents/bullet_type.h"

namespace {

constexpr const char* kFire = "Fire1";

}  // namespace

void FireButton::describe(eng::ClassInfo<FireButton>& c) {
  c.name("FireButton").field("Bullets", &FireButton::Bullets);
}

bool FireButton::playOn() {
  return PlayArea::mYScript && PlayArea::mYScript->Is_GameStarted && GameTimerHandler::myScript &&
         !GameTimerHandler::myScript->Is_LevelFail;
}

void FireButton::onFrame() {
  const eng::Input& in = eng::input();
  BulletType& bullets = *Bullets;
  // Stopping is checked first and also covers play ending under a held button. Firing again then
  // takes a new press, since only the button's down edge starts it.
  if (bullets.firing() && (in.virtualButtonUp(kFire) || !playOn())) {
    bullets.StopShooting();
  } else if (in.virtualButtonDown(kFire) && playOn()) {
    bullets.StartShooting();
  }
}
