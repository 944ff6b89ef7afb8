#pragma once
// Keeps a rig over a target at a fixed world height: after every frame the rig takes the
// target's position, then its y becomes `Myheight`. The rig's rotation is left alone. Without a
// target it looks for an object named "CamLookAt" (the shown dinosaur model's look point) until
// it finds one; until then the rig stays where it is.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class SmooothCamera : public eng::Behaviour {
 public:
  eng::Ref<eng::Transform> target;
  float Myheight = 2;

  static void describe(eng::ClassInfo<SmooothCamera>& c);

  void onLateFrame() override;
};
