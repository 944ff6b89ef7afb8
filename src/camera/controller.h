#pragma once
// Marks the aiming rig that CameraBehaviour turns; only its transform is used.

#include "engine/core/behaviour.h"

class Controller : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<Controller>& c) { c.name("Controller"); }
};
