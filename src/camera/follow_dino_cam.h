#pragma once
// On the minimap camera: names the object it follows. In the small view the camera hangs under
// that object's parent, so it rides along with the dinosaur; no logic of its own.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class FollowDinoCam : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Target;

  static void describe(eng::ClassInfo<FollowDinoCam>& c) {
    c.name("FollowDinoCam").field("Target", &FollowDinoCam::Target);
  }
};
