#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The app-open ad of a second launch, as the player sees it: a panel over the screens whose
// close button appears once the service allows it.
class AdOverlayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    dir_ = fs::temp_directory_path() /
           ("stomp-ads-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    launch(2, "");  // the first launch shows no app-open ad
  }
  void TearDown() override { fs::remove_all(dir_); }

  json launch(double seconds, const std::string& script) {
    eng::clearLog();
    app::RunOptions o;
    o.headless = true;
    o.seconds = seconds;
    o.prefsPath = (dir_ / "progress.db").string();
    o.dumpPath = (dir_ / "dump.json").string();
    if (!script.empty()) {
      o.scriptPath = (dir_ / "script.json").string();
      std::ofstream(*o.scriptPath) << script;
    }
    EXPECT_EQ(app::runGame(o), 0);
    return json::parse(std::ifstream(*o.dumpPath));
  }

  static const json* ui(const json& dump, const std::string& name) {
    for (const json& item : dump["ui"]) {
      if (item["name"] == name) return &item;
    }
    return nullptr;
  }

  fs::path dir_;
};

TEST_F(AdOverlayRun, PanelShowsAtFourSecondsAndItsCloseButtonAfterTwoMore) {
  const json early = launch(5.5, "");
  ASSERT_NE(ui(early, "AdPanel"), nullptr);
  EXPECT_EQ(ui(early, "AdCloseBtn"), nullptr);  // not yet closable
  EXPECT_EQ(early["scene"], "Menu");            // the menu loaded under the ad
}

TEST_F(AdOverlayRun, TheCloseButtonTakesThePanelAway) {
  const json open = launch(6.5, "");
  ASSERT_NE(ui(open, "AdCloseBtn"), nullptr);  // closable from 2 s after the show at 4 s
  const json closed = launch(6.5, R"([{"at": 6.2, "click": "AdCloseBtn"}])");
  EXPECT_EQ(ui(closed, "AdPanel"), nullptr);
  EXPECT_FALSE(eng::logContains("no active, interactable button named 'AdCloseBtn'"));
}

}  // namespace
