/*
 * Builds a flat test city, steps it frame by frame and gives tests handles to what lives in it.
 * SetUp registers the scenes and makes the world; startLevel then loads the arena, which is when
 * the dinosaur, the level scripts and the "Opponents" holder come into being. The accessors go
 * through static script pointers or look objects up by name, and the placing methods parent under
 * that holder, so startLevel has to come before them. beginPlay clicks past the pages, and
 * runFrames advances time in fixed steps. The free functions at the end read script fields by
 * name, so tests can check state that has no accessor.
 */
#include "opponent_scene.h"

#include <cmath>

#include "app/engine_systems.h"
#include "content/dinos/player_dino.h"
#include "content/hud/city_hud.h"
#include "content/level_objects.h"
#include "content/level_ui/level_screens.h"
#include "content/main_camera.h"
#include "content/opponents/dino_sight.h"
#include "content/opponents/fire_control.h"
#include "content/opponents/tower_prefab.h"
#include "dino/dino_collider.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/core/log.h"
#include "engine/input/joystick.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/ui_queries.h"
#include "level/city_task_script.h"
#include "level/game_timer_handler.h"
#include "level/help_pop_up.h"
#include "level/level_missionpage.h"
#include "level/play_area.h"
#include "menu/menu_script.h"
#include "opponents/bullet_genrator.h"
#include "opponents/bullet_type.h"
#include "opponents/jeep_controller.h"
#include "opponents/soldier_controller.h"
#include "opponents/tanks_ai.h"
#include "opponents/tower_guns_ai.h"
#include "state/loading_kem.h"

namespace opponents::test {

namespace {

// Side of the square ground, centred on the origin: x and z run from -350 to 350.
constexpr float kArena = 700;

// The box is 2 high and centred at y = -1, so its top lies at y = 0, level with the navigation
// quad. Collision and path finding therefore agree on where the ground is. The quad is two
// triangles sharing the corner 0 to corner 2 diagonal, marked as area 2.
void buildGround(eng::World& world) {
  eng::GameObject& ground = eng::createObject(world, "Ground");
  auto& box = ground.addComponent<eng::BoxCollider>();
  box.setCenter({0, -1, 0});
  box.setSize({kArena, 2, kArena});
  const float h = kArena * 0.5f;
  ground.addComponent<eng::NavSurface>(
      std::vector<eng::vec3>{{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}},
      std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}, std::uint8_t{2});
}

// The order follows what the builders hand on: the HUD's targets go to the level controller, its
// health, help and score parts to the dinosaur, and the screens need the controller, camera and
// dinosaur together.
void buildArena(eng::World& world) {
  buildGround(world);
  const content::CityHud hud = content::buildCityHud(world);
  eng::GameObject& controller = content::buildCityLevelController(world, hud.targets);
  content::buildScorePopups(world);
  eng::GameObject& camera = content::addMainCamera(world, {-55, 10, 0}, {15, 90, 0});
  eng::GameObject& dino =
      content::buildPlayerDino(world, {&camera, hud.health, hud.help, hud.score});
  content::buildLevelScreens(world, {&controller, hud.canvas, hud.targets, &camera, &dino});
  eng::GameObject& opponents = eng::createObject(world, "Opponents");
  // The pools take the dinosaur's "Dino" child rather than its root, so the dinosaur has to be
  // built first.
  BulletType& bullets =
      content::buildProjectilePools(world, dino.transform().find("Dino")->gameObject());
  content::armDinosaurModels(*dino.getComponent<DinoController>(), bullets, opponents);
  content::addSightBox(world, dino);
  content::buildFireButton(world, *hud.canvas, bullets);
  // Activated last, once its models are armed and the sight box and fire button are in place.
  dino.setActive(true);
}

}  // namespace

void OpponentScene::SetUp() {
  eng::setLogEcho(false);
  eng::clearLog();
  eng::setPrefs(nullptr);
  eng::SceneRegistry scenes;
  scenes.add("Startup", [](eng::World&) {});
  // The marker gives a test something to find when play has gone back to the menu.
  scenes.add("Menu", [](eng::World& w) { eng::createObject(w, "MenuMarker"); });
  scenes.add("Loading",
             [](eng::World& w) { eng::createObject(w, "Loading").addComponent<Loading_Kem>(); });
  scenes.add("LurvoGamePlay", buildArena);
  world_ = eng::makeWorld(std::move(scenes));
  app::installEngineSystems(*world_);
}

// The world goes first, so whatever runs while it is destroyed still sees the prefs the test used.
void OpponentScene::TearDown() {
  world_.reset();
  eng::setPrefs(nullptr);
}

// The prefs are written before the load because the arena is built during it. ASSERT_TRUE leaves
// this method but not the calling test, so after a failed load opponents_ is not updated. The
// holder is looked up again on every call, since a new load builds a new one.
void OpponentScene::startLevel(int level) {
  eng::prefs().setInt("CurrentThemeLevelC", level);
  eng::prefs().setInt("GameThemeB", 1);
  ASSERT_TRUE(eng::loadSceneNow(*world_, "LurvoGamePlay"));
  opponents_ = eng::find(*world_, "Opponents");
  runFrames(2);
}

void OpponentScene::beginPlay() {
  if (object("HelpPage") && object("HelpPage")->activeInHierarchy()) {
    EXPECT_TRUE(eng::ui::clickButton(*world_, "HelpcloseBtn"));
  }
  // A frame runs between the two clicks, so the closing of the help page is processed before the
  // briefing is continued.
  runFrames(1);
  EXPECT_TRUE(eng::ui::clickButton(*world_, "MissionContinue"));
  runFrames(1);
}

void OpponentScene::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) eng::frame(*world_, kFrame);
}

// Rounds to the nearest whole frame: 0.51 s is 30.6 frames and runs 31. Plain truncation could
// drop a frame when the division lands just under a whole number.
void OpponentScene::runSeconds(float seconds) {
  runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

// Sets the position outright, with no walking in between; heading is in degrees about the vertical
// axis.
void OpponentScene::placeDino(eng::vec3 at, float heading) {
  eng::Transform& root = DinoController::myScript->transform();
  root.setPosition(at);
  root.setEulerAngles({0, heading, 0});
}

eng::vec3 OpponentScene::dinoPosition() const {
  return DinoController::myScript->transform().position();
}

Dino_Obj& OpponentScene::dino() const {
  return *DinoController::myScript->MainDino_player;
}

DinoCollider& OpponentScene::handler() const {
  return *DinoCollider::myScript;
}

CityTaskScript& OpponentScene::tasks() const {
  return *CityTaskScript::myScript;
}

BulletType& OpponentScene::bullets() const {
  return *eng::find(*world_, "BulletType")->getComponent<BulletType>();
}

// The position is the box's middle, so a wall 10 high needs centre y = 5 to stand on the ground.
// It is not put under the opponents holder.
eng::GameObject& OpponentScene::wall(eng::vec3 centre, eng::vec3 size) {
  eng::GameObject& made = eng::createObject(*world_, "TestWall");
  made.transform().setPosition(centre);
  made.addComponent<eng::BoxCollider>().setSize(size);
  return made;
}

SoldierController& OpponentScene::soldier(eng::vec3 at, const content::SoldierSetup& setup) {
  return *content::placeSoldier(*world_, &opponents_->transform(), {at, 0}, setup)
              .getComponent<SoldierController>();
}

TanksAi& OpponentScene::tank(eng::vec3 at, const content::TankSetup& setup) {
  return *content::placeTank(*world_, &opponents_->transform(), {at, 0}, setup)
              .getComponent<TanksAi>();
}

TanksAi& OpponentScene::statue(eng::vec3 at) {
  return *content::placeStatue(*world_, &opponents_->transform(), content::StatueKind::Golden,
                               {at, 0})
              .getComponent<TanksAi>();
}

TanksAi& OpponentScene::gunship(eng::vec3 at) {
  return *content::placeGunship(*world_, &opponents_->transform(), {at, 0}).getComponent<TanksAi>();
}

// The script is searched for in the children too, not just on the object placeTower returns.
TowerGunsAi& OpponentScene::tower(eng::vec3 at) {
  return *content::placeTower(*world_, &opponents_->transform(), {at, 0})
              .getComponentInChildren<TowerGunsAi>();
}

JeepController& OpponentScene::jeep(eng::vec3 at, const content::JeepSetup& setup) {
  return *content::placeJeep(*world_, &opponents_->transform(), {at, 0}, setup)
              .getComponent<JeepController>();
}

// Objects already being destroyed are skipped, so a dead opponent does not hide a live one of the
// same name. Returns null when nothing matches, which beginPlay checks before asking whether the
// help page is up.
eng::GameObject* OpponentScene::object(const std::string& name) const {
  for (const auto& candidate : eng::objects(*world_)) {
    if (!candidate->isDestroying() && candidate->name() == name) return candidate.get();
  }
  return nullptr;
}

int OpponentScene::tagCount(const std::string& tag) const {
  return static_cast<int>(eng::findAllWithTag(*world_, tag).size());
}

namespace {

// An unknown name fails the test without stopping it, and an empty value is returned so the caller
// can go on.
eng::FieldValue read(const eng::Behaviour& behaviour, const std::string& field) {
  for (const eng::FieldEntry& entry : behaviour.behaviourClass().fields) {
    if (entry.name == field) return entry.read(behaviour);
  }
  ADD_FAILURE() << behaviour.behaviourClass().name << " shows no field " << field;
  return {};
}

}  // namespace

// A field that is not a bool reads as false and reports no failure.
bool flag(const eng::Behaviour& behaviour, const std::string& field) {
  const eng::FieldValue value = read(behaviour, field);
  return std::holds_alternative<bool>(value.value) && std::get<bool>(value.value);
}

// Whole numbers are widened to double, so one call serves counters and timers alike; a bool or
// text field fails the test and gives 0.
double number(const eng::Behaviour& behaviour, const std::string& field) {
  const eng::FieldValue value = read(behaviour, field);
  if (const auto* i = std::get_if<std::int64_t>(&value.value)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&value.value)) return *d;
  ADD_FAILURE() << field << " is not a number";
  return 0;
}

float barFill(const eng::GameObject& bar) {
  return bar.transform().localScale().x;
}

}  // namespace opponents::test
