// A scripted first play of level 1 in the real city scene: help page, briefing, a minute of
// countdown, the time-up popup, then the failed page and home to the menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The countdown, popups and pages keep game time, not frames: the unoptimised sanitizer build
// plays its minutes at twenty frames a second, a third of the frames.
#if defined(__SANITIZE_ADDRESS__)
constexpr float kFrame = 1.0f / 20.0f;
#else
constexpr float kFrame = 1.0f / 60.0f;
#endif

class LevelRun : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    dir_ = fs::temp_directory_path() /
           ("stomp-level-run-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  json run(double seconds, const std::string& script) {
    std::ofstream(dir_ / "script.json") << script;
    eng::clearLog();
    app::RunOptions o;
    o.headless = true;
    o.level = 1;
    o.seconds = seconds;
    o.dt = kFrame;
    o.prefsPath = (dir_ / "progress.db").string();
    o.scriptPath = (dir_ / "script.json").string();
    o.dumpPath = (dir_ / "dump.json").string();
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

constexpr const char* kStart =
    R"([{"at": 1, "click": "HelpcloseBtn"}, {"at": 2, "click": "MissionContinue"})";

TEST_F(LevelRun, TheFirstMinuteRunsOutIntoTheTimeUpPopup) {
  const json early = run(12, std::string(kStart) + "]");
  const json& timer = early["statics"]["GameTimerHandler"]["myScript"];
  EXPECT_NEAR(timer["mf_LevelCompleteTimer"].get<double>(), 50, 0.1);  // from 60 at 2 s
  EXPECT_EQ(uiObject(early, "TimerTxt")["text"], "00 : 50");
  EXPECT_EQ(early["statics"]["LevelMissionpage"]["gameStarted"], true);
  EXPECT_EQ(early["statics"]["HelpPopUp"]["_popUpshown"], true);

  const json dump = run(70, std::string(kStart) + "]");
  EXPECT_EQ(dump["scene"], "LurvoGamePlay");
  EXPECT_EQ(dump["statics"]["GameTimerHandler"]["myScript"]["Is_LevelFail"], true);
  EXPECT_EQ(dump["statics"]["PlayArea"]["FailMsg"], "Time Up!");
  const json message = uiObject(dump, "Failmsg_txt");
  ASSERT_FALSE(message.is_null());
  EXPECT_EQ(message["text"], "Time Up!");
  EXPECT_EQ(message["visible"], true);
  EXPECT_EQ(dump["prefs"].value("coins", -1), 0);  // the wallet as the first run left it: unpaid
}

TEST_F(LevelRun, ClosingThePopupAndPressingHomeLandsInTheMenu) {
  const json dump = run(70, std::string(kStart) +
                                R"(, {"at": 63, "click": "ClosePopupBtn"},
                                   {"at": 66, "click": "Home"}])");
  EXPECT_EQ(dump["scene"], "Menu");
  EXPECT_EQ(dump["statics"]["Loading_Kem"]["levelName"], "Menu");
  EXPECT_EQ(dump["timeScale"], 1.0);
  EXPECT_EQ(dump["prefs"]["coins"], 0);  // a failed level pays nothing
  // Back from a level, the menu opens on its dinosaur page with the main page behind it.
  const json& menu = dump["statics"]["MenuScript"];
  EXPECT_EQ(menu["ComingForLevels"], false);
  EXPECT_EQ(menu["myScript"]["lastPage_opened"], json::array({"MainPage"}));
  EXPECT_EQ(dump["statics"]["UpgardePage"]["mee"]["object"]["active"], true);
}

}  // namespace
