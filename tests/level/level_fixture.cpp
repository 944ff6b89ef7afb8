/*
 * Runs city levels for the level tests from a registry of four scenes: startup, menu, loading and
 * a city without its district. SetUp makes the world, startLevel stores the chosen level and loads
 * the city, and beginPlay clicks through to the game; from there tests step frames, click buttons
 * and read objects by name. The timer, screens and tasks accessors dereference instances published
 * by the loaded level, so they need startLevel first.
 */
#include "level_fixture.h"

#include <cmath>

#include "app/engine_systems.h"
#include "content/dinos/player_dino.h"
#include "content/hud/city_hud.h"
#include "content/level_objects.h"
#include "content/level_ui/level_screens.h"
#include "content/main_camera.h"
#include "content/scene_builders.h"
#include "dino/dino_collider.h"
#include "engine/core/log.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "level/city_task_script.h"
#include "level/game_play_script.h"
#include "level/game_timer_handler.h"
#include "level/help_pop_up.h"
#include "level/level_missionpage.h"
#include "level/play_area.h"
#include "menu/menu_script.h"
#include "state/loading_kem.h"

namespace {

// Each builder takes objects made by the ones before it: the controller needs the HUD's targets,
// the dinosaur the camera, and the screens all of these. The dinosaur is activated once everything
// is wired.
void buildSmallCity(eng::World& world) {
  const content::CityHud hud = content::buildCityHud(world);
  eng::GameObject& controller = content::buildCityLevelController(world, hud.targets);
  content::buildScorePopups(world);
  eng::GameObject& camera = content::addMainCamera(world, {-55, 10, 0}, {15, 90, 0});
  eng::GameObject& dino =
      content::buildPlayerDino(world, {&camera, hud.health, hud.help, hud.score});
  content::buildLevelScreens(world, {&controller, hud.canvas, hud.targets, &camera, &dino});
  dino.setActive(true);
}

eng::SceneRegistry fixtureScenes(bool realMenu) {
  eng::SceneRegistry scenes;
  scenes.add("Startup", [](eng::World&) {});
  if (realMenu) {
    scenes.add("Menu", content::buildMenu);
  } else {
    // The marker lets a test see that the menu was reached without building the real one.
    scenes.add("Menu", [](eng::World& w) { eng::createObject(w, "MenuMarker"); });
  }
  scenes.add("Loading",
             [](eng::World& w) { eng::createObject(w, "Loading").addComponent<Loading_Kem>(); });
  scenes.add("LurvoGamePlay", buildSmallCity);
  return scenes;
}

}  // namespace

void LevelFixture::SetUp() {
  eng::setLogEcho(false);
  eng::clearLog();
  eng::setPrefs(nullptr);
  world_ = eng::makeWorld(fixtureScenes(false));
  app::installEngineSystems(*world_);
}

void LevelFixture::useRealMenu() {
  // The old world is destroyed before its replacement is made, so the two never overlap. Whatever
  // was loaded in it is lost, so this call belongs before startLevel.
  world_.reset();
  world_ = eng::makeWorld(fixtureScenes(true));
  app::installEngineSystems(*world_);
}

void LevelFixture::TearDown() {
  // The world goes before the preferences, so objects being destroyed still find the store they
  // ran with.
  world_.reset();
  eng::setPrefs(nullptr);
}

void LevelFixture::startLevel(int level) {
  eng::prefs().setInt("CurrentThemeLevelC", level);
  eng::prefs().setInt("GameThemeB", 1);
  // A failed ASSERT leaves only this helper: the two frames are skipped, but the calling test goes
  // on.
  ASSERT_TRUE(eng::loadSceneNow(*world_, "LurvoGamePlay"));
  runFrames(2);
}

void LevelFixture::beginPlay() {
  if (shown("HelpPage")) click("HelpcloseBtn");
  runFrames(1);
  click("MissionContinue");
  runFrames(1);
}

void LevelFixture::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) eng::frame(*world_, kFrame);
}

void LevelFixture::runSeconds(float seconds) {
  // Rounded, so that a quotient a hair under a whole number does not lose a frame: 1.1 seconds is
  // 66 frames.
  runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void LevelFixture::click(const std::string& name) {
  EXPECT_TRUE(eng::ui::clickButton(*world_, name)) << "no button " << name;
}

eng::GameObject* LevelFixture::object(const std::string& name) const {
  for (const auto& candidate : eng::objects(*world_)) {
    // An object already marked for destruction counts as gone, even while it is still in the list.
    if (!candidate->isDestroying() && candidate->name() == name) return candidate.get();
  }
  return nullptr;
}

bool LevelFixture::shown(const std::string& name) const {
  const eng::GameObject* found = object(name);
  // An absent object and an inactive one both read as not shown.
  return found && found->activeInHierarchy();
}

std::string LevelFixture::text(const std::string& name) const {
  const eng::GameObject* found = object(name);
  const auto* label = found ? found->getComponent<eng::ui::Text>() : nullptr;
  // The placeholder makes a failed comparison name the missing label instead of dereferencing
  // null.
  return label ? label->text() : "<no text " + name + ">";
}

GameTimerHandler& LevelFixture::timer() const {
  return *GameTimerHandler::myScript;
}
PlayArea& LevelFixture::screens() const {
  return *PlayArea::mYScript;
}
CityTaskScript& LevelFixture::tasks() const {
  return *CityTaskScript::myScript;
}
