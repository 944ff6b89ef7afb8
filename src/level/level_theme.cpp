/*
 * Each call compares the active scene's name with the menu's game scene, then reads from the city
 * scripts or from the forest ones. Nothing is cached, so the answer follows a scene change at
 * once.
 */
#include "level/level_theme.h"

#include "dino/dino_collider.h"
#include "engine/core/world_handle.h"
#include "forest/dino_collider_f.h"
#include "forest/forest_task_script.h"
#include "level/city_task_script.h"
#include "menu/menu_script.h"

namespace level {

bool inCity(const eng::World& world) {
  return eng::activeSceneName(world) == MenuScript::MainGameScene;
}

bool levelComplete(const eng::World& world) {
  // The city flag is static and needs no instance; the forest one belongs to the object in
  // myScript, which must be set before this is asked.
  return inCity(world) ? DinoCollider::Is_LeveComplete : DinoCollider_F::myScript->Is_LeveComplete;
}

void clearLevelComplete(const eng::World& world) {
  if (inCity(world)) {
    DinoCollider::Is_LeveComplete = false;
  } else {
    DinoCollider_F::myScript->Is_LeveComplete = false;
  }
}

TargetTotals targetTotals(const eng::World& world) {
  if (inCity(world)) {
    const CityTaskScript& task = *CityTaskScript::myScript;
    return {task.TargetCountDone, task.TargetCount};
  }
  const ForestTaskScript& task = *ForestTaskScript::myScript;
  return {task.TargetCountDone, task.TargetCount};
}

int currentLevel(const eng::World& world) {
  return inCity(world) ? CityTaskScript::myScript->CurrentLevel
                       : ForestTaskScript::myScript->CurrentLevel;
}

int rewardScore(const eng::World& world) {
  return inCity(world) ? DinoCollider::DamageScore : DinoCollider_F::myScript->ScoreInGame;
}

}  // namespace level
