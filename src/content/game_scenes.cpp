// The city game scene (the forest's is in content/forest). It is built in scene order: light,
// the districts and the city's edge, the level controller, the HUD, the score pop-ups, the
// camera rig, the dinosaur, then the level's screens (briefing, pages, minimap) with the level
// controller on the main camera, the level's opponents, the projectile pools and the fire
// control, and the mission's map marks; the dinosaur is shown once everything it refers to
// exists.

#include "content/camera/aiming_rigs.h"
#include "content/camera/camera_stick.h"
#include "content/camera/follow_rig.h"
#include "content/camera/legend_map_gestures.h"
#include "content/camera/map_marks.h"
#include "content/city/city_scenery.h"
#include "content/city/district.h"
#include "content/dinos/player_dino.h"
#include "content/hud/city_hud.h"
#include "content/hud/feedback_hud.h"
#include "content/level_objects.h"
#include "content/level_ui/level_screens.h"
#include "content/life/city_life.h"
#include "content/opponents/dino_sight.h"
#include "content/opponents/fire_control.h"
#include "content/opponents/level_forces.h"
#include "content/scene_builders.h"
#include "dino/dino_controller.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/my_gameprefs.h"

namespace content {

namespace {

// The mission targets' icons and radar pointers, and the route from the level's start past them.
void addMissionMap(eng::World& world) {
  const int level = eng::prefs().getInt(MyGameprefs::Current1Level);
  std::vector<eng::vec2> stops;
  for (const eng::GameObject* target : addMissionRadars(world, level)) {
    const eng::vec3 at = target->transform().position();
    stops.push_back({at.x, at.z});
  }
  const auto& starts = levelStartPoints();
  if (level >= 1 && level <= static_cast<int>(starts.size())) {
    buildMissionRoute(world, starts[static_cast<std::size_t>(level - 1)].position, stops);
  }
}

}  // namespace

void buildCityGame(eng::World& world) {
  buildCityScenery(world);
  const CityHud hud = buildCityHud(world);
  eng::GameObject& controller = buildCityLevelController(world, hud.targets);
  buildScorePopups(world);

  const FollowRig view = buildFollowRig(world);
  eng::GameObject& dino = buildPlayerDino(world, {view.rig, hud.health, hud.help, hud.score});
  eng::GameObject& aim = wireFollowRig(world, view, dino);
  buildDistrictLife(world, firstDistrictPlan(), dino);
  bindJumpButton(hud, *dino.getComponent<DinoController>());
  buildFeedbackHud(world, *hud.canvas, dino);
  const LevelScreens screens =
      buildLevelScreens(world, {&controller, hud.canvas, hud.targets, view.camera, &dino});
  addLegendMapGestures(world, *screens.legendMap, *screens.minimapCamera);
  buildCameraStick(world, *hud.canvas);
  addAimingRigs(world, aim, *view.camera, *hud.canvas);
  eng::GameObject& opponents =
      buildLevelOpponents(world, eng::prefs().getInt(MyGameprefs::Current1Level));
  BulletType& bullets = buildProjectilePools(world, dino.transform().find("Dino")->gameObject());
  armDinosaurModels(*dino.getComponent<DinoController>(), bullets, opponents);
  addSightBox(world, dino);
  buildFireButton(world, *hud.canvas, bullets);
  addMissionMap(world);
  dino.setActive(true);
}

}  // namespace content
