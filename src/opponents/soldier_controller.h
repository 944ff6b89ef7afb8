#pragma once
// A soldier: only its health and the damage entry point so far; the patrol, the shooting and the
// death sequence come with the opponents.

#include "engine/core/behaviour.h"

class SoldierController : public eng::Behaviour {
 public:
  float MainHealth = 100;
  float personHealth = 100;

  static void describe(eng::ClassInfo<SoldierController>& c);

  // Takes damage; 0 stands for the player dinosaur's own hit damage.
  void RecieveDamage(int mdamage);
};
