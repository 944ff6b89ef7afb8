// The two game scenes. The city is built in scene order: light, the districts and the city's
// edge, the level controller, the HUD, the score pop-ups, the camera rig, the dinosaur, then the
// level's screens (briefing, pages, minimap) with the level controller on the main camera; the
// dinosaur is shown once everything it refers to exists.

#include "content/camera/follow_rig.h"
#include "content/city/city_bounds.h"
#include "content/city/city_lighting.h"
#include "content/city/district.h"
#include "content/dinos/player_dino.h"
#include "content/hud/city_hud.h"
#include "content/level_objects.h"
#include "content/level_ui/level_screens.h"
#include "content/scene_builders.h"
#include "dino/dino_controller.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {

void buildCityGame(eng::World& world) {
  buildCityLighting(world);
  for (const DistrictPlan& plan : districtPlans()) buildDistrict(world, plan);
  buildCityBounds(world, districtPlans());
  const CityHud hud = buildCityHud(world);
  eng::GameObject& controller = buildCityLevelController(world, hud.targets);
  buildScorePopups(world);

  const FollowRig view = buildFollowRig(world);
  eng::GameObject& dino = buildPlayerDino(world, {view.rig, hud.health, hud.help, hud.score});
  wireFollowRig(world, view, dino);
  bindJumpButton(hud, *dino.getComponent<DinoController>());
  buildLevelScreens(world, {&controller, hud.canvas, hud.targets, view.camera, &dino});
  dino.setActive(true);
}

void buildForestGame(eng::World& world) {
  eng::GameObject& camera = world.createObject("Main Camera");
  camera.setTag("MainCamera");
}

}  // namespace content
