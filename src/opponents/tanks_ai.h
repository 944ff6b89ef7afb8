#pragma once
// Tank health and damage only; the rest of its behaviour comes with the opponents subsystem.

#include "engine/core/behaviour.h"

class TanksAi : public eng::Behaviour {
 public:
  float TankMainHealth = 100;
  float TankHealth = 100;

  static void describe(eng::ClassInfo<TanksAi>& c);

  // Takes damage; 0 stands for the player dinosaur's own hit damage.
  void RecieveDamage(int damge);
};
