/*
 * Builds the world that the dinosaur tests run in, and gives them short helpers to feed input and
 * read results. A test gets a fresh world from `SetUp`, then calls `buildLevel`, then `buildDino`,
 * which looks up the level's "Hud" object, and after that steps time with `frames`. The builders
 * leave raw pointers to world-owned objects in the fixture's members, so those pointers are good
 * only until the next `newWorld` or `TearDown`. Objects with references to fill in are kept
 * inactive while they are wired and switched on last.
 */
#include "dino_scene.h"

#include "dino/hit_feedback.h"
#include "dino/hurt_feedback.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/camera.h"
#include "engine/settings/current_prefs.h"
#include "engine/tween/tweens.h"
#include "menu/text_u_ptween.h"
#include "state/my_gameprefs.h"

namespace dino::test {

namespace {

// Built once and shared by all sources: half of `kDefaultRate` samples at a constant 0.1.
eng::AudioClipPtr shortClip() {
  static const eng::AudioClipPtr clip = std::make_shared<eng::AudioClip>(
      "thud", std::vector<float>(eng::AudioClip::kDefaultRate / 2, 0.1f));
  return clip;
}

}  // namespace

void DinoScene::SetUp() {
  eng::setLogEcho(false);
  eng::clearLog();
  // Replaced here and not in `newWorld`, so a test can start a second world on the same stored
  // values.
  eng::setPrefs(eng::Prefs::inMemory());
  newWorld();
}

// The old world goes first, so nothing torn down with it can touch the statics after their reset.
// Only `input` is pointed at the new world; the level and dinosaur pointers stay stale until the
// builders run again.
void DinoScene::newWorld() {
  world.reset();
  // The statics of one level outlive the world: a new world starts from their defaults.
  eng::resetStatics();
  propCount_ = 0;
  world = eng::makeWorld();
  input = &eng::addSystem(*world, std::make_unique<eng::InputSystem>());
  eng::PhysicsSystem::of(*world);
  eng::tween::install(*world);
}

void DinoScene::TearDown() {
  world.reset();
}

// Each step is exactly `kFrame`, so 60 of them make one second whatever the real clock does. Zero
// or a negative count steps nothing.
void DinoScene::frames(int count) {
  for (int i = 0; i < count; ++i) eng::frame(*world, kFrame);
}

void DinoScene::buildLevel() {
  timer = &eng::createObject(*world, "Timer").addComponent<GameTimerHandler>();
  task = &eng::createObject(*world, "MissionsTask").addComponent<CityTaskScript>();

  eng::GameObject& hud = eng::createObject(*world, "Hud");
  targetText =
      &eng::createObject(*world, "TargetText", &hud.transform()).addComponent<eng::ui::Text>();
  eng::GameObject& screensObject = eng::createObject(*world, "InLevel");
  // Hidden while its fields are filled, so that code run on activation finds the text and the
  // three sounds in place.
  screensObject.setActive(false);
  screens = &screensObject.addComponent<PlayArea>();
  screens->Text_TargetCount = targetText;
  screens->Sound_Blast1 = &sound(eng::createObject(*world, "Blast1", &screensObject.transform()));
  screens->Sound_Blast2 = &sound(eng::createObject(*world, "Blast2", &screensObject.transform()));
  screens->Sound_Human = &sound(eng::createObject(*world, "Human", &screensObject.transform()));
  screensObject.setActive(true);
  // The dinosaur tests play a level whose briefing is closed.
  screens->Is_GameStarted = true;

  eng::GameObject& markers = eng::createObject(*world, "Markers");
  eng::GameObject& marker = eng::createObject(*world, "ScoreMarker", &markers.transform());
  marker.addComponent<eng::ui::Text>().setText("+");
  marker.addComponent<TextUPtween>().Is_Pos1 = true;
  // The marker is a hidden template. Clones of it are what `markerCount` looks for.
  marker.setActive(false);
  eng::GameObject& popupObject = eng::createObject(*world, "Popups");
  popupObject.setActive(false);
  popups = &popupObject.addComponent<Text_Up>();
  popups->MainText2 = marker;
  popupObject.setActive(true);

  camera = &eng::createObject(*world, "Camera");
  camera->setTag("MainCamera");
  camera->addComponent<eng::Camera>();
  camera->transform().setPosition(eng::vec3(0, 10, -30));
  camera->transform().lookAt(eng::vec3(0));
}

DinoController& DinoScene::buildDino(int selected, int level) {
  // Stored before the controller exists, so it cannot read an older selection or level.
  eng::prefs().setInt(MyGameprefs::SelectedDino, selected);
  eng::prefs().setInt(MyGameprefs::Current1Level, level);

  places = &eng::createObject(*world, "DinoPlaces");
  std::vector<eng::Ref<eng::GameObject>> starts;
  for (const auto& [position, yaw] :
       {std::pair{kStartOfLevel1, kStartYawOfLevel1}, std::pair{kStartOfLevel2, 0.0f}}) {
    // The name is taken before the push, so entry 0 is "Start1" at (5, 0, 7) facing 90 degrees and
    // entry 1 is "Start2" at (-40, 0, 12) facing 0.
    eng::GameObject& start = eng::createObject(*world, "Start" + std::to_string(starts.size() + 1));
    start.transform().setPosition(position);
    start.transform().setEulerAngles(eng::vec3(0, yaw, 0));
    start.setActive(false);
    starts.emplace_back(start);
  }
  footstep = &eng::createObject(*world, "FootStep");
  sound(*footstep);
  helpText = &eng::createObject(*world, "HelpText").addComponent<eng::ui::Text>();
  healthBar = &eng::createObject(*world, "HealthBar").addComponent<eng::ui::Image>();
  eng::GameObject& rig = eng::createObject(*world, "CameraRig");

  dinoRoot = &eng::createObject(*world, "DinoRoot");
  dinoRoot->setActive(false);
  dinoRoot->setTag("Player");
  eng::Rigidbody& body = dinoRoot->addComponent<eng::Rigidbody>();
  body.setMass(kDinoMass);
  // The level has no ground, so with gravity on the body would fall during a test.
  body.setUseGravity(false);
  dinoRoot->addComponent<eng::BoxCollider>().setSize(eng::vec3(2));
  controller = &dinoRoot->addComponent<DinoController>();
  handler = &dinoRoot->addComponent<DinoCollider>();
  handler->Text_ScoreInGame =
      &eng::createObject(*world, "ScoreText", &eng::find(*world, "Hud")->transform())
           .addComponent<eng::ui::Text>();

  // Drops pointers left from an earlier world, so that index i here and in `MyDino` mean the same
  // model.
  models.clear();
  for (int i = 0; i < 4; ++i) {
    eng::GameObject& model =
        eng::createObject(*world, "Dino" + std::to_string(i), &dinoRoot->transform());
    // All four start hidden, whatever `selected` is.
    model.setActive(false);
    Dino_Obj& record = model.addComponent<Dino_Obj>();
    eng::GameObject& camPoint = eng::createObject(*world, "CamPos0", &model.transform());
    camPoint.transform().setLocalPosition(eng::vec3(-15, 6, 0));
    record.CamPos = {camPoint};
    addClips(model);
    models.push_back(&model);
    controller->MyDino.emplace_back(model);
  }
  controller->LevelsObj = starts;
  controller->MyDinoPlaces = places;
  controller->Sound_FootStep = footstep;
  controller->MyHelpText = helpText;
  controller->HealthObj_ui = healthBar;
  controller->MyCameraa = rig;
  dinoRoot->setActive(true);
  return *controller;
}

// The depth grows with each call: the first prop sits at z = 40, the second at 50, the third at
// 60. `newWorld` starts the row again.
eng::GameObject& DinoScene::prop(const std::string& tag, const std::string& name) {
  eng::GameObject& made = eng::createObject(*world, name);
  made.setTag(tag);
  // Apart from each other and from the dinosaur, so that no contact happens on its own.
  made.transform().setPosition(eng::vec3(0, 0, 40 + 10 * propCount_++));
  made.addComponent<eng::BoxCollider>();
  return made;
}

eng::GameObject& DinoScene::child(eng::GameObject& parent, const std::string& name, bool active) {
  eng::GameObject& made = eng::createObject(*world, name, &parent.transform());
  made.setActive(active);
  return made;
}

// Creation order matters: the icon becomes child 0 and the text child 1, which `rowText` relies
// on.
eng::GameObject& DinoScene::missionRow(const std::string& label) {
  eng::GameObject& row = eng::createObject(*world, "MissionRow");
  eng::createObject(*world, "Icon", &row.transform()).addComponent<eng::ui::Image>();
  eng::createObject(*world, "Text", &row.transform()).addComponent<eng::ui::Text>().setText(label);
  return row;
}

// Works only on rows laid out as `missionRow` does; nothing is checked.
eng::ui::Text& DinoScene::rowText(eng::GameObject& row) {
  return *row.transform().child(1).gameObject().getComponent<eng::ui::Text>();
}

eng::AudioSource& DinoScene::sound(eng::GameObject& on) {
  eng::AudioSource& source = on.addComponent<eng::AudioSource>(shortClip());
  // Covers an object that is hidden now and activated later, as the screen's three sounds are.
  source.setPlayOnAwake(false);
  source.stop();  // it started on attach when `on` was already active
  return source;
}

void DinoScene::holdStick(const std::string& axis, float value) {
  input->setStickAxis(axis, value);
}

void DinoScene::key(const std::string& name, bool down) {
  input->injectKey(eng::keyFromName(name), down);
}

void DinoScene::virtualButton(const std::string& name, bool down) {
  input->setVirtualButton(name, down);
}

void DinoScene::gamepadAxis(const std::string& name, float value) {
  input->injectGamepadAxis(name, value);
}

void DinoScene::gamepadButton(const std::string& name, bool down) {
  input->injectGamepadButton(name, down);
}

// Fingers lie 40 apart, so id 0 is at (900, 600) and id 2 at (980, 600). A finger lifts where it
// landed, so it never drags.
void DinoScene::finger(int id, bool down) {
  input->injectTouch(id, down ? eng::TouchPhase::Began : eng::TouchPhase::Ended,
                     eng::vec2(900 + 40 * id, 600));
}

// The exact name match leaves out the template "ScoreMarker". Clones being destroyed are skipped,
// so the count drops as markers go.
int DinoScene::markerCount() const {
  int count = 0;
  for (const auto& object : eng::objects(*world)) {
    if (!object->isDestroying() && object->name() == "ScoreMarker(Clone)") ++count;
  }
  return count;
}

// A pointer, since an object may have no body: `prop` adds none.
eng::Rigidbody* DinoScene::bodyOf(const eng::GameObject& object) const {
  return object.getComponent<eng::Rigidbody>();
}

}  // namespace dino::test
