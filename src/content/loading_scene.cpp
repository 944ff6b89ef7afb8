// The loading scene: hands over to the scene named in the loading hand-off.

#include "content/main_camera.h"
#include "content/scene_builders.h"
#include "engine/core/world.h"
#include "state/loading_kem.h"

namespace content {

void buildLoading(eng::World& world) {
  addMainCamera(world);
  world.createObject("Loading").addComponent<Loading_Kem>();
}

}  // namespace content
