#pragma once
// Marks a medical pack prop in the scene; it has no logic of its own.

#include "engine/core/behaviour.h"

class MedicalPack : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<MedicalPack>& c);
};
