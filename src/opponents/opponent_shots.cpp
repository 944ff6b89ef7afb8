/*
 * Supplies the steps a shooter strings together: ask whether fire is held, cast the muzzle ray,
 * launch a shell and later take off the damage. Shell and damage are independent here:
 * `launchOpponentShell` only places and releases a pooled object, while `hurtDinosaur` changes the
 * health and can fail the level. The scene is reached through static script pointers, so those
 * must be set before the calls that use them.
 */
#include "opponents/opponent_shots.h"

#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/image.h"
#include "level/game_timer_handler.h"
#include "level/play_area.h"
#include "opponents/bullet_type.h"
#include "opponents/my_bullet.h"

namespace opponents {

namespace {

// The opponents' pool is cycled through indices 0 to 20.
constexpr int kLastOpponentShell = 20;

}  // namespace

Dino_Obj& playerDino() {
  return *DinoController::myScript->MainDino_player;
}

eng::GameObject& playerDinoObject() {
  return playerDino().gameObject();
}

bool holdingFire() {
  return PlayArea::IsIn_missionComplete || GameTimerHandler::myScript->Is_LevelFail;
}

std::optional<bool> dinoInLineOfFire(eng::vec3 origin, eng::vec3 direction, float reach) {
  const std::optional<eng::SceneRayHit> hit = eng::raycast(origin, direction, reach);
  if (!hit) return std::nullopt;
  // The match is by name alone, so the collider object has to keep this name for shots to count.
  return hit->object->name() == "Dino";
}

void hurtDinosaur(float damage) {
  DinoController& dinosaur = *DinoController::myScript;
  Dino_Obj& health = *dinosaur.MainDino_player;
  health.DinoHealth -= damage;
  eng::ui::Image& bar = *dinosaur.HealthObj_ui;
  // The fraction feeds both the display and the fail test: 30 health left of 100 gives 0.3, and
  // nothing left fails the level.
  bar.setFillAmount(health.DinoHealth / health.DinoMainHealth);
  if (bar.fillAmount() <= 0) PlayArea::mYScript->makeFailForce();
}

void launchOpponentShell(int& index, const eng::Transform& muzzle) {
  // The wrap comes before use: a call that took child 20 leaves the index at 21, and the next call
  // takes child 0.
  if (index > kLastOpponentShell) index = 0;
  eng::GameObject& shell =
      eng::requireChild(*BulletType::mee->AllBullets_Ai, static_cast<std::size_t>(index));
  shell.transform().setPositionAndRotation(muzzle.position(), muzzle.rotation());
  eng::requireComponent<MyBullet>(shell).canMove = true;
  shell.setActive(true);
  index += 1;
}

}  // namespace opponents
