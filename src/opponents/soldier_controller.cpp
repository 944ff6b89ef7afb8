#include "opponents/soldier_controller.h"

#include "dino/dino_controller.h"
#include "dino/dino_obj.h"

void SoldierController::describe(eng::ClassInfo<SoldierController>& c) {
  c.name("SoldierController")
      .call("RecieveDamage", &SoldierController::RecieveDamage)
      .field("MainHealth", &SoldierController::MainHealth)
      .field("personHealth", &SoldierController::personHealth);
}

void SoldierController::RecieveDamage(int mdamage) {
  const float damage = mdamage != 0 ? static_cast<float>(mdamage)
                                    : DinoController::myScript->MainDino_player->MakeDamage;
  personHealth -= damage;
}
