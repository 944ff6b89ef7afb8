#pragma once
// A roaming animal: only its death flag and the death entry point so far; roaming, fleeing and
// the death clip come with the ambient life.

#include "engine/core/behaviour.h"

class RoamAnim1 : public eng::Behaviour {
 public:
  bool Is_Died = false;

  static void describe(eng::ClassInfo<RoamAnim1>& c);

  void CallDied();
};
