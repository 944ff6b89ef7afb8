// The real forest scene played by the pilot: levels are won within their time, with room to
// spare for a player slower on the keys. Set STOMP_RECORD_FOREST_DEMO to a path to keep the
// pilot's level-1 run there as an input script (scripts/demo/forest-level1.json is one).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/engine_systems.h"
#include "content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/settings/current_prefs.h"
#include "forest/dino_collider_f.h"
#include "forest/forest_levels.h"
#include "forest/forest_task_script.h"
#include "forest_pilot.h"
#include "level/game_timer_handler.h"

namespace forest::test {
namespace {

struct Outcome {
  bool complete = false;
  double at = 0;          // seconds since the start
  float secondsLeft = 0;  // on the level's clock
  std::string script;
};

class ForestReach : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::setLogEcho(false);
    setenv("XDG_CACHE_HOME", "/tmp/stomp-forest-test-cache", 1);
    content::registerBehaviourClasses();
  }
  void TearDown() override {
    world_.reset();
    eng::setPrefs(nullptr);
  }

  // Plays `level` as stomp would with --seed 1 until it is complete or its clock runs out.
  Outcome play(int level, float dt) {
    eng::setPrefs(nullptr);
    eng::random().seed(1);
    world_ = eng::makeWorld(content::gameScenes());
    app::installEngineSystems(*world_);
    auto& pilot = eng::addSystem(
        *world_, std::make_unique<ForestPilot>(*eng::systemOf<eng::InputSystem>(*world_)));
    eng::prefs().setInt("CurrentThemeLevelD", level);
    eng::prefs().setInt("GameThemeB", 2);
    eng::prefs().setInt("UnLckLevels2F", 1);
    EXPECT_TRUE(eng::loadSceneNow(*world_, "Forest_Final"));
    Outcome outcome;
    const double limit = levelTable(level)->seconds + 5;
    while (eng::timeOf(*world_).unscaledTime() < limit) {
      eng::frame(*world_, dt);
      if (DinoCollider_F::myScript->Is_LeveComplete) {
        outcome.complete = true;
        break;
      }
      if (GameTimerHandler::myScript->Is_LevelFail) break;
    }
    outcome.at = eng::timeOf(*world_).unscaledTime();
    outcome.secondsLeft = GameTimerHandler::myScript->mf_LevelCompleteTimer;
    eng::frame(*world_, dt);  // the pilot lets go of the keys
    outcome.script = pilot.script();
    return outcome;
  }

  eng::WorldHandle world_;
};

TEST_F(ForestReach, LevelOneIsWonInAQuarterOfItsTime) {
  const Outcome run = play(1, 1.0f / 60);
  EXPECT_TRUE(run.complete);
  EXPECT_GT(run.secondsLeft, 75);
  if (const char* path = std::getenv("STOMP_RECORD_FOREST_DEMO")) {
    std::ofstream(path) << run.script;
  }
}

// The longest lists: five kinds with trees among them, the tightest clock, and the last level's
// seventeen targets; one level a test, so they run side by side.
class ForestLongHunt : public ForestReach, public ::testing::WithParamInterface<int> {};

TEST_P(ForestLongHunt, IsWonWithAThirdOfTheTimeToSpare) {
  const int level = GetParam();
  const Outcome run = play(level, 1.0f / 30);
  EXPECT_TRUE(run.complete);
  EXPECT_GT(run.secondsLeft, static_cast<float>(levelTable(level)->seconds) / 3);
  EXPECT_EQ(ForestTaskScript::myScript->TargetCountDone, levelTable(level)->total());
}

INSTANTIATE_TEST_SUITE_P(Levels, ForestLongHunt, ::testing::Values(5, 8, 10));

}  // namespace
}  // namespace forest::test
