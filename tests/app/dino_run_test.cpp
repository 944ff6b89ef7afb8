/*
 * Plays level 1 from start to finish without a window and checks the JSON state written at the
 * end. Each test hands a script of timed clicks and stick moves to the fixture, which runs the
 * game and returns the parsed dump. The checks cover how far the dinosaur walks, the score from
 * hitting props, and which model is active.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Headless runs of level 1 driven by input scripts, read back through the state dump.
class DinoRun : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    dir_ = fs::temp_directory_path() /
           ("stomp-dino-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Zero seconds means a single frame, enough to read the starting state. The store lives in
  // memory, so no progress carries over from one run to the next.
  json run(const std::string& script, double seconds, int dino = 0) {
    eng::clearLog();
    app::RunOptions o;
    o.headless = true;
    o.level = 1;
    o.dino = dino;
    o.prefsPath = ":memory:";
    o.dumpPath = (dir_ / "dump.json").string();
    if (seconds > 0) {
      o.seconds = seconds;
    } else {
      o.frames = 1;
    }
    if (!script.empty()) {
      o.scriptPath = (dir_ / "script.json").string();
      std::ofstream(*o.scriptPath) << script;
    }
    EXPECT_EQ(app::runGame(o), 0);
    return json::parse(std::ifstream(*o.dumpPath));
  }

  static glm::vec3 dinoPosition(const json& dump) {
    const json& p = dump["statics"]["DinoController"]["myScript"]["object"]["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  }

  fs::path dir_;
};

TEST_F(DinoRun, HalfStickForThreeSecondsWalksTwentySevenUnitsAlongLocalX) {
  // A separate one-frame run supplies the starting point, since a dump only holds the final state.
  const glm::vec3 start = dinoPosition(run("", 0));
  // The two clicks close the opening pages before the stick moves. It is held from 0.3 to 3.3 s,
  // so 27 units in 3 s is 9 units a second at half stick.
  const json dump = run(R"([{"at": 0.1, "click": "HelpcloseBtn"},
                           {"at": 0.2, "click": "MissionContinue"},
                           {"at": 0.3, "stick": {"Vertical": 0.5}},
                           {"at": 3.3, "stick": {"Vertical": 0}}])",
                        4);
  const json& myScript = dump["statics"]["DinoController"]["myScript"];
  const json& dir = myScript["MoveDir"];
  const glm::vec3 travel = dinoPosition(dump) - start;
  const glm::vec3 localX =
      glm::normalize(eng::vec3(dir[0].get<float>(), dir[1].get<float>(), dir[2].get<float>()));
  EXPECT_NEAR(glm::dot(travel, localX), 27.0f, 1.0f);
  // Removing the part along the axis leaves the sideways drift, which must stay under one unit.
  EXPECT_NEAR(glm::length(travel - glm::dot(travel, localX) * localX), 0.0f, 1.0f);
}

TEST_F(DinoRun, RunningIntoPropsScoresAndStoresTheLevelScore) {
  std::ifstream demo(fs::path(STOMP_SOURCE_DIR) / "scripts/demo/smash-level1.json");
  // An unreadable demo file gives an empty string, which run() treats as no script.
  const std::string script((std::istreambuf_iterator<char>(demo)), {});
  const json dump = run(script, 5);
  const int score = dump["statics"]["DinoCollider"]["myScript"]["ScoreInGame"];
  EXPECT_GT(score, 0);
  EXPECT_EQ(dump["prefs"]["LevelScoreF"], score);
}

TEST_F(DinoRun, ChosenDinosaurIsTheActiveModel) {
  const json dump = run("", 0, 3);
  EXPECT_EQ(dump["statics"]["DinoController"]["myScript"]["DinoCount"], 3);
  const json& model = dump["statics"]["Dino_Obj"]["mee"]["object"];
  EXPECT_TRUE(model["active"]);
  EXPECT_EQ(model["name"], "Dino_Stegosaurus");
}

}  // namespace
