// The menu scene. For now a camera and the title; the menu pages fill it.

#include "content/main_camera.h"
#include "content/scene_builders.h"
#include "content/ui_kit.h"
#include "engine/core/world.h"

namespace content {

void buildMenu(eng::World& world) {
  addMainCamera(world, {0, 12, -40}, {10, 0, 0});
  eng::GameObject& page = addPanel(world, nullptr, "Menupage", {}, {0.10f, 0.16f, 0.26f, 0.55f});
  addText(world, &page, "Title", "STOMP CITY", {{0, 0.62f}, {1, 0.82f}},
          {.size = 100, .colour = {1, 0.86f, 0.25f, 1}, .bold = true});
}

}  // namespace content
