/*
 * Snaps the rig to the target late in the frame, without easing, and searches for a target by name
 * again whenever the reference is dead.
 */
#include "camera/smoooth_camera.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"

void SmooothCamera::describe(eng::ClassInfo<SmooothCamera>& c) {
  c.name("SmooothCamera")
      .field("target", &SmooothCamera::target)
      .field("Myheight", &SmooothCamera::Myheight);
}

void SmooothCamera::onLateFrame() {
  if (!target.alive()) {
    if (eng::GameObject* lookAt = eng::find("CamLookAt")) target = lookAt->transform();
  }
  if (!target.alive()) return;
  eng::vec3 at = target->position();
  at.y = Myheight;
  transform().setPosition(at);
}
