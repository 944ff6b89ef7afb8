#pragma once
// Delivers the ad service's queued callbacks at the start of each frame, before any game code
// runs, on the main thread.

#include "engine/core/system.h"

namespace eng::ads {

class AdsSystem final : public System {
 public:
  void readInput(World& world) override;
  int order() const override { return -100; }  // before input, so callbacks land first
};

}  // namespace eng::ads
