/*
 * Sets up and steps the world behind the forest behaviour tests. SetUp makes a world holding just
 * the input and physics systems; buildLevel then creates the level objects and fills the fixture's
 * raw pointers, which are null until then. Tests advance time with frames and cause contacts by
 * passing a prop to hit. The pointers refer to objects inside the world, so none may be used after
 * TearDown resets it.
 */
#include "forest_scene.h"

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "level/play_area.h"

namespace forest::test {

void ForestScene::SetUp() {
  eng::setLogEcho(false);
  eng::clearLog();
  eng::setPrefs(eng::Prefs::inMemory());
  world = eng::makeWorld();
  input = &eng::addSystem(*world, std::make_unique<eng::InputSystem>());
  eng::PhysicsSystem::of(*world);
}

void ForestScene::TearDown() {
  world.reset();
}

void ForestScene::frames(int count) {
  for (int i = 0; i < count; ++i) eng::frame(*world, kFrame);
}

void ForestScene::buildLevel(int level) {
  eng::GameObject& controllerObject = eng::createObject(*world, "LevelController");
  timer = &controllerObject.addComponent<GameTimerHandler>();
  timer->TimerTxt = &eng::createObject(*world, "TimerTxt").addComponent<eng::ui::Text>();
  controllerObject.addComponent<PlayArea>();
  task = &controllerObject.addComponent<ForestTaskScript>();
  // Must be set before AssignTask runs at the end, which assigns targets for this level.
  task->CurrentLevel = level;

  dinoRoot = &eng::createObject(*world, "DinoPlayer");
  // The root stays inactive while its body, collider, score text and models are attached, and is
  // activated last, so behaviours that wake then find those references already set.
  dinoRoot->setActive(false);
  eng::Rigidbody& body = dinoRoot->addComponent<eng::Rigidbody>();
  body.setMass(kDinoMass);
  body.setUseGravity(false);
  body.setFreezeRotation({true, true, true});
  eng::GameObject& collider = eng::createObject(*world, "Dino", &dinoRoot->transform());
  collider.setTag("Dinos");
  collider.addComponent<eng::BoxCollider>().setSize(eng::vec3(2));
  handler = &collider.addComponent<DinoCollider_F>();
  scoreText = &eng::createObject(*world, "Text_ScoreInGame").addComponent<eng::ui::Text>();
  handler->Text_ScoreInGame = scoreText;
  controller = &dinoRoot->addComponent<DinoCtrl_F>();
  for (int i = 0; i < 2; ++i) {
    eng::GameObject& made =
        eng::createObject(*world, "Model" + std::to_string(i), &dinoRoot->transform());
    made.setActive(false);
    addClips(made);
    controller->MyDino.emplace_back(made);
    // Both models join the controller's list, but clip queries and tests look at the first one.
    if (i == 0) model = &made;
  }
  dinoRoot->setActive(true);
  frames(1);
  task->AssignTask();
}

eng::GameObject& ForestScene::prop(const std::string& tag, bool withBody) {
  eng::GameObject& made = eng::createObject(*world, tag + std::to_string(propCount_));
  made.setTag(tag);
  // The counter advances here, after the name has used it: the first prop gets suffix 0 and z =
  // 40, the second suffix 1 and z = 50, whatever their tags.
  made.transform().setPosition(eng::vec3(0, 0, 40 + 10 * propCount_++));
  made.addComponent<eng::BoxCollider>();
  if (withBody) made.addComponent<eng::Rigidbody>().setUseGravity(false);
  return made;
}

void ForestScene::hit(eng::GameObject& obj) {
  // The event carries the other object and nothing else; its remaining fields keep their defaults.
  eng::ContactEvent event;
  event.other = obj;
  eng::dispatchContact(*world, *handler, event);
}

eng::Rigidbody* ForestScene::bodyOf(const eng::GameObject& object) const {
  return object.getComponent<eng::Rigidbody>();
}

}  // namespace forest::test
