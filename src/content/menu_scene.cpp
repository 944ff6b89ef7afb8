// The menu scene. For now a camera and the title; the menu pages fill it.

#include "content/main_camera.h"
#include "content/scene_builders.h"
#include "engine/core/world.h"

namespace content {

void buildMenu(eng::World& world) {
  addMainCamera(world);
  world.createObject("Title");
}

}  // namespace content
