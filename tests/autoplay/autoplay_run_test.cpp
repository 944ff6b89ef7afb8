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
  ASSERT_EQ(app::runGame(play), 0);
  const json played = read(*play.dumpPath);
  EXPECT_EQ(played["prefs"]["UnLckLevels1E"], 2);  // the next level opened
  EXPECT_GT(played["prefs"]["coins"].get<int>(), 300);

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

}  // namespace
