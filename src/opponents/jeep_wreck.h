#pragma once
// The wreck of a jeep (its child 0, which the contact table shows when the dinosaur smashes it):
// once shown, the jeep's controller stops for good, so a wreck neither steers nor fires.

#include "engine/core/behaviour.h"

class JeepWreck : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<JeepWreck>& c);

  void onShown() override;
};
