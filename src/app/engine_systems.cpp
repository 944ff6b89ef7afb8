#include "app/engine_systems.h"

#include "engine/ads/ads_system.h"
#include "engine/core/world.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/scene_render_system.h"

namespace app {

void installEngineSystems(eng::World& world) {
  world.addSystem(std::make_unique<eng::ads::AdsSystem>());
  eng::PhysicsSystem::of(world);
  eng::addNavSystem(world);
  eng::SceneRenderSystem::of(world);
}

}  // namespace app
