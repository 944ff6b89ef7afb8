// The level behaviours other subsystems reach through their published instances, and the state
// dump that shows them by the names the game uses.

#include <gtest/gtest.h>

#include <memory>

#include "app/state_dump.h"
#include "dino/dino_collider.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/ui/text.h"
#include "level/city_task_script.h"
#include "level/game_timer_handler.h"
#include "level/play_area.h"

namespace {

// Uses bare worlds with hand-made objects instead of the level fixture, since only the published
// instances and their dump matter here.
class LevelInstances : public ::testing::Test {
 protected:
  void SetUp() override { eng::setLogEcho(false); }

  // One game scene's level objects.
  void buildLevel(eng::World& world, const std::string& suffix) {
    // The suffix goes into the object names, which is how a dump shows whose instances it read.
    eng::createObject(world, "Timer" + suffix).addComponent<GameTimerHandler>();
    eng::createObject(world, "Tasks" + suffix).addComponent<CityTaskScript>();
    eng::GameObject& screens = eng::createObject(world, "Screens" + suffix);
    // The object is inactive while the component is added, so the count label is already set when
    // activation wakes it.
    screens.setActive(false);
    PlayArea& area = screens.addComponent<PlayArea>();
    // This name takes no suffix, so the label is "TargetText" in whichever world is built.
    area.Text_TargetCount = &eng::createObject(world, "TargetText").addComponent<eng::ui::Text>();
    screens.setActive(true);
    eng::createObject(world, "Dino" + suffix).addComponent<DinoCollider>();
  }
};

TEST_F(LevelInstances, EachPublishesItselfOnCreationAndTheDumpShowsIt) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  buildLevel(world, "");
  CityTaskScript::myScript->TargetCount = 4;
  CityTaskScript::myScript->TargetCountDone = 3;
  GameTimerHandler::myScript->Is_LevelFail = true;
  PlayArea::IsIn_missionComplete = true;
  // Not the same count as the task script's Count_Soldier, which is the required number and stays
  // 0 here. The different values prove that the dump keeps the two apart.
  DinoCollider::Count_Soldier = 2;

  // Taken after the assignments above, so that non-default values show up in it.
  const nlohmann::json statics = app::dumpState(world)["statics"];
  EXPECT_EQ(statics["GameTimerHandler"]["myScript"]["Is_LevelFail"], true);
  EXPECT_EQ(statics["GameTimerHandler"]["myScript"]["object"]["name"], "Timer");
  EXPECT_EQ(statics["CityTaskScript"]["myScript"]["TargetCountDone"], 3);
  EXPECT_EQ(statics["CityTaskScript"]["myScript"]["TargetCount"], 4);
  EXPECT_EQ(statics["CityTaskScript"]["myScript"]["Count_Soldier"], 0);
  EXPECT_EQ(statics["PlayArea"]["IsIn_missionComplete"], true);
  // A reference to a component is dumped as its object's name, a plain string, whereas a published
  // instance is dumped with its own fields and an "object" entry.
  EXPECT_EQ(statics["PlayArea"]["mYScript"]["Text_TargetCount"], "TargetText");
  EXPECT_EQ(statics["DinoCollider"]["Count_Soldier"], 2);
  EXPECT_EQ(statics["DinoCollider"]["Is_LeveComplete"], false);
  EXPECT_EQ(statics["DinoCollider"]["myScript"]["ScoreInGame"], 0);
  EXPECT_EQ(statics["DinoCollider"]["myScript"]["object"]["name"], "Dino");
}

// Builds two worlds in turn, the first destroyed before the second exists, as when one game scene
// gives way to another.
TEST_F(LevelInstances, TheNextGameSceneReplacesThem) {
  auto first = eng::makeWorld();
  buildLevel(*first, "");
  first.reset();  // leaving the scene: the instances are gone with it
  EXPECT_FALSE(GameTimerHandler::myScript);
  EXPECT_FALSE(CityTaskScript::myScript);
  EXPECT_FALSE(PlayArea::mYScript);

  const eng::WorldHandle ownedSecond = eng::makeWorld();
  eng::World& second = *ownedSecond;
  // With the suffix "2", a leftover from the first world would show as "Timer" where "Timer2" is
  // expected.
  buildLevel(second, "2");
  const nlohmann::json statics = app::dumpState(second)["statics"];
  EXPECT_EQ(statics["GameTimerHandler"]["myScript"]["object"]["name"], "Timer2");
  EXPECT_EQ(statics["CityTaskScript"]["myScript"]["object"]["name"], "Tasks2");
  EXPECT_EQ(statics["PlayArea"]["mYScript"]["object"]["name"], "Screens2");
}

}  // namespace
