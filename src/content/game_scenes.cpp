// The two game scenes. The city is built in scene order: light, the district, the level
// controller, the HUD, the score pop-ups, the camera, the dinosaur, then the level's screens
// (briefing, pages, minimap) with the level controller on the camera; the dinosaur is shown
// once everything it refers to exists.

#include "camera/dino_follow_camera.h"
#include "content/city/city_lighting.h"
#include "content/city/district.h"
#include "content/dinos/player_dino.h"
#include "content/hud/city_hud.h"
#include "content/level_objects.h"
#include "content/level_ui/level_screens.h"
#include "content/main_camera.h"
#include "content/scene_builders.h"
#include "dino/dino_controller.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {

void buildCityGame(eng::World& world) {
  buildCityLighting(world);
  buildDistrict(world, firstDistrictPlan());
  const CityHud hud = buildCityHud(world);
  eng::GameObject& controller = buildCityLevelController(world, hud.targets);
  buildScorePopups(world);

  eng::GameObject& camera = addMainCamera(world, {-55, 10, 0}, {15, 90, 0});
  camera.getComponent<eng::Camera>()->setFarClipPlane(700);
  eng::GameObject& dino = buildPlayerDino(world, {&camera, hud.health, hud.help, hud.score});
  camera.addComponent<DinoFollowCamera>().Target = dino;
  bindJumpButton(hud, *dino.getComponent<DinoController>());
  buildLevelScreens(world, {&controller, hud.canvas, hud.targets, &camera, &dino});
  dino.setActive(true);
}

void buildForestGame(eng::World& world) {
  eng::GameObject& camera = world.createObject("Main Camera");
  camera.setTag("MainCamera");
}

}  // namespace content
