// The loading scene: hands over to the scene named in the loading hand-off.

#include "content/main_camera.h"
#include "content/scene_builders.h"
#include "content/ui_kit.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "state/loading_kem.h"

namespace content {

void buildLoading(eng::World& world) {
  addMainCamera(world);
  eng::createObject(world, "Loading").addComponent<Loading_Kem>();
  eng::GameObject& screen = addPanel(world, nullptr, "LoadingScreen", {}, {0.13f, 0.12f, 0.18f, 1});
  addText(world, &screen, "LoadingText", "Loading...", {{0, 0.45f}, {1, 0.55f}},
          {.size = 48, .colour = {1, 0.86f, 0.25f, 1}, .bold = true});
}

}  // namespace content
