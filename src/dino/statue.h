#pragma once
// Marks a statue in the scene. Statues are damaged and counted through their TanksAi; this
// behaviour has no logic of its own.

#include "engine/core/behaviour.h"

class Statue : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<Statue>& c);
};
