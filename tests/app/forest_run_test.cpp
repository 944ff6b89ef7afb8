// The forest from the command line, as `stomp --headless --scene Forest_Final --level N` runs
// it: what --level stores, the herds and trees every level needs, and the demo script that wins
// level 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "forest/forest_levels.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ForestRun : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    setenv("XDG_CACHE_HOME", "/tmp/stomp-forest-test-cache", 1);
    dir_ = fs::temp_directory_path() /
           ("stomp-forest-run-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // `level` 0: none given.
  json run(int level, double seconds, const std::string& script = "") {
    eng::clearLog();
    app::RunOptions o;
    o.headless = true;
    o.scene = "Forest_Final";
    if (level > 0) o.level = level;
    o.seconds = seconds;
    o.prefsPath = (dir_ / "progress.db").string();
    o.dumpPath = (dir_ / "dump.json").string();
    if (!script.empty()) o.scriptPath = script;
    EXPECT_EQ(app::runGame(o), 0);
    return json::parse(std::ifstream(*o.dumpPath));
  }

  static json uiObject(const json& dump, const std::string& name) {
    for (const json& object : dump["ui"]) {
      if (object["name"] == name) return object;
    }
    return nullptr;
  }

  fs::path dir_;
};

// The herds and the woods hold at least what the level asks for, and --level reached the
// scene as the forest level, with the forest theme and the first forest level open.
class ForestLevelRun : public ForestRun, public ::testing::WithParamInterface<int> {};

TEST_P(ForestLevelRun, TheSceneHoldsEveryKindTheLevelNeeds) {
  const int level = GetParam();
  const json dump = run(level, 0.1);
  EXPECT_EQ(dump["scene"], "Forest_Final");
  EXPECT_EQ(dump["statics"]["ForestTaskScript"]["myScript"]["CurrentLevel"], level);
  EXPECT_EQ(dump["prefs"]["CurrentThemeLevelD"], level);
  EXPECT_EQ(dump["prefs"]["GameThemeB"], 2);
  EXPECT_EQ(dump["prefs"]["UnLckLevels2F"], 1);
  EXPECT_FALSE(dump["prefs"].contains("CurrentThemeLevelC"));
  const forest::Level& targets = *forest::levelTable(level);
  for (const forest::Kind kind : forest::kKinds) {
    const std::string tag(forest::kindTag(kind));
    const int have = dump["tags"].value(tag, 0);
    EXPECT_GE(have, targets.requiredOf(kind)) << tag;
    EXPECT_GE(have, 2) << tag << ": every kind roams the forest";
  }
  for (const json& line : dump["log"]) {
    EXPECT_NE(line["level"], "error") << line["text"];
  }
}

INSTANTIATE_TEST_SUITE_P(AllTen, ForestLevelRun, ::testing::Range(1, 11));

TEST_F(ForestRun, WithoutALevelTheSceneOpensOnTheFirstForestLevel) {
  const json dump = run(0, 0.1);
  EXPECT_EQ(dump["statics"]["ForestTaskScript"]["myScript"]["CurrentLevel"], 1);
  EXPECT_FALSE(dump["prefs"].contains("CurrentThemeLevelD"));
}

TEST_F(ForestRun, TheDemoScriptWinsLevelOne) {
  const std::string script = (fs::path(STOMP_SOURCE_DIR) / "scripts/demo/forest-level1.json");
  // Just after the third stag: the flag is set, until the complete page opens 2 s later.
  const json won = run(1, 12, script);
  const json& handler = won["statics"]["DinoCollider_F"]["myScript"];
  EXPECT_EQ(handler["Is_LeveComplete"], true);
  EXPECT_EQ(handler["Count_Stag"], 3);
  EXPECT_EQ(won["statics"]["ForestTaskScript"]["myScript"]["TargetCountDone"], 3);
  EXPECT_EQ(won["statics"]["GameTimerHandler"]["myScript"]["Is_Temp1"], true);
  EXPECT_EQ(uiObject(won, "Text_TargetCount")["text"], "Target   \n3 / 3");

  // Two seconds on, the complete page pays level 1's reward and opens forest level 2.
  fs::remove(dir_ / "progress.db");
  const json paid = run(1, 17, script);
  const json page = uiObject(paid, "LevelCompletePage");
  ASSERT_FALSE(page.is_null());
  EXPECT_EQ(page["visible"], true);
  EXPECT_EQ(uiObject(paid, "LevelScore")["text"], "300");
  const int score = paid["statics"]["DinoCollider_F"]["myScript"]["ScoreInGame"];
  EXPECT_EQ(paid["prefs"]["coins"], 300 + score / 2);
  EXPECT_EQ(paid["prefs"]["UnLckLevels2F"], 2);
  EXPECT_EQ(paid["prefs"]["LevelScoreF"], score);
  EXPECT_EQ(paid["prefs"]["TotalScoreG"], score);

  // The menu, opened on that store for the first time, keeps what the level paid.
  app::RunOptions menu;
  menu.headless = true;
  menu.scene = "Menu";
  menu.seconds = 1;
  menu.prefsPath = (dir_ / "progress.db").string();
  menu.dumpPath = (dir_ / "menu.json").string();
  ASSERT_EQ(app::runGame(menu), 0);
  const json after = json::parse(std::ifstream(*menu.dumpPath));
  EXPECT_EQ(after["prefs"]["coins"], paid["prefs"]["coins"]);
  EXPECT_EQ(after["prefs"]["UnLckLevels2F"], 2);
}

}  // namespace
