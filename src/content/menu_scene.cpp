// The menu scene. For now a camera and the title; the menu pages fill it.

#include "content/scene_builders.h"
#include "engine/core/world.h"

namespace content {

void buildMenu(eng::World& world) {
  eng::GameObject& camera = world.createObject("Main Camera");
  camera.setTag("MainCamera");
  world.createObject("Title");
}

}  // namespace content
