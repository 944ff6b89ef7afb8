#pragma once
// The on-screen jump button. While its image is shown, any finger anywhere on the screen makes
// the dinosaur jump: the touch position is not tested.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class DinoController;

class JumpButton : public eng::Behaviour {
 public:
  eng::Ref<DinoController> _dino;

  static void describe(eng::ClassInfo<JumpButton>& c);

  void onFrame() override;
};
