// The autopilot in the real game: it plays a level through the screen and the input a player
// has, and its recording replays headless to the very same state.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/core/static_field.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AutoplayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    dir_ = fs::temp_directory_path() /
           ("stomp-autoplay-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static json read(const fs::path& path) { return json::parse(std::ifstream(path)); }

  // The autopilot's report of one level played from a fresh store.
  json playLevel(const char* scene, int level) {
    eng::resetStatics();
    eng::clearLog();
    app::RunOptions o;
    o.headless = true;
    o.autoplay = true;
    if (scene) o.scene = scene;
    o.level = level;
    o.prefsPath = ":memory:";
    o.reportPath = (dir_ / "report.json").string();
    EXPECT_EQ(app::runGame(o), 0);
    return read(*o.reportPath);
  }

  fs::path dir_;
};

TEST_F(AutoplayRun, WinsTheFirstLevelAndItsRecordingReplaysToTheSameDump) {
  eng::clearLog();
  app::RunOptions play;
  play.headless = true;
  play.autoplay = true;
  play.level = 1;
  play.seed = 3;
  play.prefsPath = ":memory:";
  play.recordPath = (dir_ / "recording.json").string();
  play.dumpPath = (dir_ / "played.json").string();
#if defined(__SANITIZE_ADDRESS__)
  play.seconds = 6;  // through the briefing and into the fight: the whole level is slow here
#endif
  ASSERT_EQ(app::runGame(play), 0);
  const json played = read(*play.dumpPath);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(played["prefs"]["UnLckLevels1E"], 2);  // the next level opened
  EXPECT_GT(played["prefs"]["coins"].get<int>(), 300);
#endif

  // A fresh process starts from the statics' defaults; so does the replay here.
  eng::resetStatics();
  eng::clearLog();
  app::RunOptions replay;
  replay.headless = true;
  replay.scriptPath = play.recordPath;
  replay.dumpPath = (dir_ / "replayed.json").string();
  ASSERT_EQ(app::runGame(replay), 0);
  const json replayed = read(*replay.dumpPath);
  EXPECT_EQ(replayed["frame"], played["frame"]);
  EXPECT_EQ(replayed["prefs"], played["prefs"]);
  EXPECT_EQ(replayed["statics"], played["statics"]);
  // The log's frame stamps count on from the first run in this process; its lines must match.
  json replayedRest = replayed;
  json playedRest = played;
  for (json* dump : {&replayedRest, &playedRest}) {
    for (json& line : (*dump)["log"]) line.erase("frame");
  }
  EXPECT_EQ(replayedRest, playedRest);
}

// Three levels that each take a different part of the pilot: a soldier and tankers, a gunship
// that only falls to fire with soldiers and tankers around it, and a forest hunt on the keys.
// A minute of play or so each: release builds only, since level 1 above already runs the pilot
// under the sanitizers.
TEST_F(AutoplayRun, WinsACityLevelWithTankersOneWithAGunshipAndAForestHunt) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a minute of play per level; the release suite runs it";
#endif
  const struct {
    const char* scene;
    int level;
    const char* theme;
  } cases[] = {{nullptr, 2, "city"}, {nullptr, 5, "city"}, {"Forest_Final", 1, "forest"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.theme) + " level " + std::to_string(c.level));
    const json report = playLevel(c.scene, c.level);
    ASSERT_EQ(report["levels"].size(), 1u);
    const json& row = report["levels"][0];
    EXPECT_EQ(row["theme"], c.theme);
    EXPECT_EQ(row["level"], c.level);
    EXPECT_EQ(row["won"], true) << row.dump();
    // Won with time to spare, not on the last second.
    EXPECT_LT(row["time_used"].get<double>(), 0.8 * row["time_limit"].get<double>());
    if (c.theme == std::string("city")) {
      EXPECT_GT(row["health"].get<double>(), 0.2);
    } else {
      EXPECT_TRUE(row["health"].is_null());  // the forest shows no health bar
    }
    EXPECT_GT(row["score"].get<int>(), 0);
  }
}

}  // namespace
