#pragma once
// A copy of a jeep's muzzle-flash template: it flashes (its effect and report play when it is
// shown) and removes itself a moment later, so the copies a jeep leaves behind never pile up.

#include "engine/core/behaviour.h"

class MuzzleFlash : public eng::Behaviour {
 public:
  float Lifetime = 0.6f;

  static void describe(eng::ClassInfo<MuzzleFlash>& c);

  void onCreate() override;
};
