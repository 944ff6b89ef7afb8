/*
 * Plays the whole game in process through app::runGame, without a window, and judges each run by
 * its exit status, the picture it saves or the JSON dump it leaves. The fixture gives every test
 * its own folder; its run() helper clears the shared log, plays six seconds and parses the dump.
 * The progress file stays in that folder between calls, so a second run() in the same test is a
 * later launch of the same install. Tests that need a script, a screenshot or broken input fill in
 * the options themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/game_app.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    dir_ = fs::temp_directory_path() /
           ("stomp-run-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name holds only the process id and the test name, so a folder from an earlier process
    // with the same id could still be there. A leftover progress.db would make a first launch
    // count as a later one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Only the first entry of extra is looked at, and "nofill" is the one word that changes
  // anything. A run that writes no dump makes json::parse throw, which fails the test.
  json run(std::vector<std::string> extra, int expectedStatus = 0) {
    // The log is shared by the whole process; without this the lines of an earlier run would
    // satisfy has() for this one.
    eng::clearLog();
    app::RunOptions o;
    o.headless = true;
    o.seconds = 6;
    o.prefsPath = (dir_ / "progress.db").string();
    o.dumpPath = (dir_ / "dump.json").string();
    if (!extra.empty() && extra[0] == "nofill") o.ads = eng::ads::AdMode::NoFill;
    EXPECT_EQ(app::runGame(o), expectedStatus);
    std::ifstream file(*o.dumpPath);
    return json::parse(file);
  }

  static std::vector<std::string> texts(const json& dump) {
    std::vector<std::string> lines;
    for (const json& line : dump["log"]) lines.push_back(line["text"]);
    return lines;
  }
  // Matches a whole log line, not a part of one.
  static bool has(const json& dump, const std::string& text) {
    const auto lines = texts(dump);
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }

  fs::path dir_;
};

TEST_F(HeadlessRun, FirstLaunchCountsTheSessionAndReachesTheMenuAtFiveSeconds) {
  const json dump = run({});
  EXPECT_EQ(dump["scene"], "Menu");
  EXPECT_EQ(dump["prefs"]["sessioncount"], 1);
  EXPECT_EQ(dump["prefs"]["Rateclick"], 0);
  EXPECT_FALSE(has(dump, "Showing Appopen ad."));
  // 6 s at 60 frames a second.
  EXPECT_EQ(dump["frame"], 360);
  for (const json& line : dump["log"]) {
    if (line["text"] == "scene: loading 'Menu'") {
      const double seconds = line["frame"].get<double>() / 60.0;
      // One frame of slack either way: frames 299, 300 and 301 pass. The 1e-9 absorbs rounding in
      // the division, since 299 / 60 lies almost exactly on the edge.
      EXPECT_NEAR(seconds, 5.0, 1.0 / 60 + 1e-9);
    }
  }
  // The loop above checks nothing when the line is absent, so its presence is asserted here.
  EXPECT_TRUE(has(dump, "scene: loading 'Menu'"));
  EXPECT_TRUE(dump["statics"]["AdManager"]["_Instance"]["object"]["active"]);
}

TEST_F(HeadlessRun, LaterLaunchesShowTheAppOpenAdOrRequestANewOne) {
  // Only stores the first session, so that the next run is a later launch.
  run({});
  const json second = run({});
  EXPECT_EQ(second["prefs"]["sessioncount"], 2);
  EXPECT_TRUE(has(second, "Showing Appopen ad."));
  EXPECT_EQ(second["scene"], "Menu");

  const json third = run({"nofill"});
  EXPECT_EQ(third["prefs"]["sessioncount"], 3);
  const auto lines = texts(third);
  const auto notReady = std::find(lines.begin(), lines.end(), "Appopen ad is not ready yet.");
  ASSERT_NE(notReady, lines.end());
  // Searches onward from the "not ready" line, so the new request has to come after it.
  EXPECT_NE(std::find(notReady, lines.end(), "Loading the Appopen ad."), lines.end());
  EXPECT_EQ(third["scene"], "Menu");
}

TEST_F(HeadlessRun, DamagedProgressFileIsKeptAndTheRunGoesOn) {
  const fs::path file = dir_ / "progress.db";
  { std::ofstream(file, std::ios::binary) << "definitely not a database, but the player's file"; }
  const auto before = fs::file_size(file);
  const json dump = run({});
  EXPECT_EQ(dump["scene"], "Menu");
  EXPECT_EQ(dump["prefs"]["sessioncount"], 1);  // counted in memory for this run
  std::ifstream kept(file, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(kept)), {});
  EXPECT_EQ(content, "definitely not a database, but the player's file");
  EXPECT_EQ(fs::file_size(file), before);
}

// Each step leaves exactly one unusable input: a store in a folder that does not exist, then a
// missing script, then an unknown scene.
TEST_F(HeadlessRun, UnusableInputsStopTheRunWithStatusTwo) {
  app::RunOptions o;
  o.headless = true;
  o.frames = 1;
  o.prefsPath = (dir_ / "missing-folder" / "p.db").string();
  EXPECT_EQ(app::runGame(o), 2);
  o.prefsPath = ":memory:";
  o.scriptPath = (dir_ / "none.json").string();
  EXPECT_EQ(app::runGame(o), 2);
  // With the missing script still set, status 2 would prove nothing about the scene.
  o.scriptPath.reset();
  o.scene = "Nowhere";
  EXPECT_EQ(app::runGame(o), 2);
}

TEST_F(HeadlessRun, ABadScriptEventIsAWarningAndTheRunGoesOn) {
  const fs::path script = dir_ / "script.json";
  std::ofstream(script) << R"([{"at": 0.1, "jump": 1}, {"at": 1, "quit": true}])";
  eng::clearLog();
  app::RunOptions o;
  o.headless = true;
  o.seconds = 6;
  o.prefsPath = ":memory:";
  o.scriptPath = script.string();
  o.dumpPath = (dir_ / "dump.json").string();
  EXPECT_EQ(app::runGame(o), 0);
  const json dump = json::parse(std::ifstream(*o.dumpPath));
  // The unknown event is skipped and the one after it still runs: 60 frames instead of the 360
  // that 6 s would give.
  EXPECT_EQ(dump["frame"], 60);  // quit at 1 s
  EXPECT_TRUE(eng::logContains("script event 0 has no known action; skipped"));
}

}  // namespace

#include <stb_image.h>

namespace {

TEST_F(HeadlessRun, ScreenshotWithoutADisplayIsAPictureNotABlank) {
  eng::clearLog();
  app::RunOptions o;
  o.headless = true;
  o.seconds = 2;
  o.prefsPath = ":memory:";
  o.screenshotPath = (dir_ / "shot.png").string();
  ASSERT_EQ(app::runGame(o), 0);
  int width = 0;
  int height = 0;
  int channels = 0;
  // Asking for 3 channels makes stb_image return RGB whatever the file holds, which the stride of
  // 3 below depends on.
  unsigned char* pixels = stbi_load(o.screenshotPath->c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 720);
  std::set<int> colours;
  const std::ptrdiff_t count = std::ptrdiff_t{width} * height;
  // About 9,500 of the 921,600 pixels are enough. 97 does not divide the width of 1280, so the
  // sampled columns shift from row to row.
  for (std::ptrdiff_t i = 0; i < count; i += 97) {
    const unsigned char* rgb = pixels + 3 * i;
    colours.insert(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
  }
  stbi_image_free(pixels);
  EXPECT_GT(colours.size(), 10u);  // the splash: background, stripe, title, texts
}

}  // namespace

namespace {

// A fresh install: the splash, the menu, PLAY, the first dinosaur chosen, level 1 started.
TEST_F(HeadlessRun, AFreshInstallPlaysLevelOneFromTheMenuThroughTheLoadingScene) {
  const fs::path script = dir_ / "play.json";
  // The menu opens at 5 s, so the first click waits until 5.5 s; the last one leaves 1.5 s to pass
  // through the loading scene.
  std::ofstream(script) << R"([{"at": 5.5, "click": "MenuPlay"},
                               {"at": 6.5, "click": "DinoPlay"},
                               {"at": 7.5, "click": "LevelPlay"}])";
  eng::clearLog();
  app::RunOptions o;
  o.headless = true;
  o.seconds = 9;
  o.prefsPath = (dir_ / "progress.db").string();
  o.scriptPath = script.string();
  o.dumpPath = (dir_ / "dump.json").string();
  ASSERT_EQ(app::runGame(o), 0);
  const json dump = json::parse(std::ifstream(*o.dumpPath));
  EXPECT_EQ(dump["scene"], "LurvoGamePlay");
  EXPECT_EQ(dump["prefs"]["CurrentThemeLevelC"], 1);
  EXPECT_EQ(dump["prefs"]["GameThemeB"], 1);
  EXPECT_EQ(dump["prefs"]["SelectedDinoG"], 0);
  EXPECT_EQ(dump["prefs"]["UnLckLevels1E"], 1);
  EXPECT_EQ(dump["prefs"]["coins"], 0);
  EXPECT_TRUE(has(dump, "scene: loading 'Loading'"));
  EXPECT_TRUE(has(dump, "scene: loading 'LurvoGamePlay'"));
  EXPECT_EQ(dump["statics"]["MenuScript"]["TaskTextt"][0], "Smash the Wall Statue");
}

}  // namespace
