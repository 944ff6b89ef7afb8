#include "opponents/tanks_ai.h"

#include "dino/dino_controller.h"
#include "dino/dino_obj.h"

void TanksAi::describe(eng::ClassInfo<TanksAi>& c) {
  c.name("TanksAi")
      .call("RecieveDamage", &TanksAi::RecieveDamage)
      .field("TankMainHealth", &TanksAi::TankMainHealth)
      .field("TankHealth", &TanksAi::TankHealth);
}

void TanksAi::RecieveDamage(int damge) {
  const float damage = damge != 0 ? static_cast<float>(damge)
                                  : DinoController::myScript->MainDino_player->MakeDamage;
  TankHealth -= damage;
}
