/*
 * Adds the systems to the world and connects them, with the UI system supplying the draw list that
 * the renderer puts on screen.
 */
#include "app/engine_systems.h"

#include "app/ad_overlay.h"
#include "app/debug_view.h"
#include "app/pointer_routing.h"
#include "app/progress_notice.h"
#include "engine/ads/ads_system.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/scene_render_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"

namespace app {

// Given to both the UI system and the renderer, so that the two start with the same screen size.
constexpr glm::ivec2 kWindowSize{1280, 720};

void installEngineSystems(eng::World& world) {
  eng::addSystem(world, std::make_unique<eng::ads::AdsSystem>());
  eng::PhysicsSystem::of(world);
  eng::addNavSystem(world);
  eng::tween::install(world);
  eng::AnimationSystem::of(world);
  eng::AudioSystem::of(world);
  eng::addSystem(world, std::make_unique<eng::InputSystem>());
  auto& ui = eng::addSystem(world, std::make_unique<eng::ui::UiSystem>(kWindowSize));
  eng::SceneRenderSystem& scene = eng::SceneRenderSystem::of(world);
  scene.setScreenSize(kWindowSize);
  // The lambda keeps a reference to the UI system, which the world owns, so it must not be called
  // once that system is gone.
  scene.setUiProvider([&ui] { return ui.drawList(); });
  routePointersToColliders(world);
  addDebugViewProviders(world);
  eng::addSystem(world, std::make_unique<AdOverlay>());
  eng::addSystem(world, std::make_unique<ProgressNotice>());
}

}  // namespace app
