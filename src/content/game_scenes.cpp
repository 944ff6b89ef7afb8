// The two game scenes. The city district and the forest come with the level-play work; until
// then each holds its camera so the scene flow can reach it.

#include "content/scene_builders.h"
#include "engine/core/world.h"

namespace content {

void buildCityGame(eng::World& world) {
  eng::GameObject& camera = world.createObject("Main Camera");
  camera.setTag("MainCamera");
}

void buildForestGame(eng::World& world) {
  eng::GameObject& camera = world.createObject("Main Camera");
  camera.setTag("MainCamera");
}

}  // namespace content
