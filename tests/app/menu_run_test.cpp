// Whole runs of the game through the menu, as `stomp --headless --script S` plays them: buying
// and choosing a dinosaur that the level then uses, the no-cash popup, and a long run of random
// presses over the menu's buttons that must leave a menu that still answers and stored values
// that keep their rules.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/settings/prefs.h"
#include "menu/level_selection_page.h"
#include "menu/menu_script.h"
#include "menu/sound_kem.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The menu reaches the screen 5 s after start-up; the shutter is open 1.2 s later.
constexpr double kMenuUp = 6.5;

class MenuRun : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    dir_ = fs::temp_directory_path() /
           ("stomp-menu-run-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path progress() const { return dir_ / "progress.db"; }

  void storeBefore(int coins) {
    std::unique_ptr<eng::Prefs> store = eng::Prefs::open(progress());
    store->setInt("UnLckdLevelsH", 1);
    store->setInt("coins", coins);
  }

  json run(double seconds, const json& script, std::uint64_t seed = 1) {
    // What a fresh process starts with.
    MenuScript::ComingForLevels = false;
    Sound_Kem::Sound = false;
    LevelSelectionPage::CurrentLevel = 1;
    std::ofstream(dir_ / "script.json") << script.dump();
    eng::clearLog();
    app::RunOptions o;
    o.headless = true;
    o.seconds = seconds;
    o.seed = seed;
    o.prefsPath = progress().string();
    o.scriptPath = (dir_ / "script.json").string();
    o.dumpPath = (dir_ / "dump.json").string();
    EXPECT_EQ(app::runGame(o), 0);
    std::ifstream file(*o.dumpPath);
    return json::parse(file);
  }

  // Clicks one after another, a little over the click gate and the shutter apart.
  static json clicks(std::initializer_list<const char*> names, double from = kMenuUp) {
    json events = json::array();
    double at = from;
    for (const char* name : names) {
      events.push_back({{"at", at}, {"click", name}});
      at += 1.3;
    }
    return events;
  }

  static std::set<std::string> activeUi(const json& dump) {
    std::set<std::string> names;
    for (const json& entry : dump["ui"]) names.insert(entry["name"].get<std::string>());
    return names;
  }

  fs::path dir_;
};

TEST_F(MenuRun, ADinosaurBoughtAndChosenInTheMenuIsTheOneThatPlays) {
  storeBefore(5000);
  const json dump = run(16, clicks({"MenuPlay", "NextDino", "NextDino", "NextDino", "DinoBuy",
                                    "DinoPlay", "LevelPlay"}));
  EXPECT_EQ(dump["scene"], "LurvoGamePlay");
  EXPECT_EQ(dump["prefs"]["coins"], 1500);
  EXPECT_EQ(dump["prefs"]["dino3"], "true");
  EXPECT_EQ(dump["prefs"]["SelectedDinoG"], 3);
  const json& model = dump["statics"]["Dino_Obj"]["mee"]["object"];
  EXPECT_EQ(model["name"], "Dino_Stegosaurus");
  EXPECT_EQ(model["active"], true);
}

TEST_F(MenuRun, AnEmptyWalletGetsTheNoCashPopupAndKeepsEverything) {
  const json dump = run(12, clicks({"MenuPlay", "NextDino", "DinoBuy"}));
  EXPECT_EQ(dump["scene"], "Menu");
  EXPECT_EQ(dump["prefs"]["coins"], 0);
  EXPECT_EQ(dump["prefs"]["dino1"], "false");
  EXPECT_FALSE(dump["prefs"].contains("SelectedDinoG"));
  const std::set<std::string> shown = activeUi(dump);
  EXPECT_TRUE(shown.contains("NoCashPop"));
  EXPECT_TRUE(shown.contains("DinoPage"));
}

// ---- Random presses. ----

const char* const kMenuButtons[] = {
    "MenuPlay",        "set_btn",     "Back_btn",  "Store_btn", "DinoPlay",     "DinoBuy",
    "watchvideo",      "CloseNoCash", "prevLevel", "NextLevel", "PrevDino",     "NextDino",
    "DailyReward_btn", "CloseDaily",  "SoundBtn",  "RateBtn",   "MoreGamesBtn", "TouchTexture"};
const int kPrices[] = {0, 1000, 2000, 3500, 5000, 7000, 9000, 12000, 15000, 20000};
const char* const kPages[] = {"MainPage", "LevelPage", "DinoPage", "StorePage", "SettingsPage"};
constexpr double kPressesEnd = 27.0;
constexpr double kProbe = 28.0;

// A press every 0.2 s from the menu's first second on: mostly a button by name, now and then
// a tap or a short drag anywhere on the screen. The level's PLAY is not pressed by name, so
// most runs stay in the menu; a tap may still land on it and start level 1.
json randomPresses(std::uint64_t seed, int& videoPresses) {
  std::mt19937 rng(static_cast<std::uint32_t>(seed));
  std::uniform_int_distribution<std::size_t> button(0, std::size(kMenuButtons) - 1);
  std::uniform_real_distribution<double> x(0, 1280), y(0, 800), unit(0, 1);
  json events = json::array();
  videoPresses = 0;
  for (double at = 5.2; at < kPressesEnd; at += 0.2) {
    if (unit(rng) < 0.85) {
      const char* name = kMenuButtons[button(rng)];
      if (std::string_view(name) == "watchvideo") ++videoPresses;
      events.push_back({{"at", at}, {"click", name}});
    } else {
      const double px = x(rng), py = y(rng);
      events.push_back({{"at", at}, {"pointer_down", {px, py}}});
      events.push_back({{"at", at + 0.05}, {"pointer_move", {px - 120 * unit(rng), py}}});
      events.push_back({{"at", at + 0.1}, {"pointer_up", {px - 120 * unit(rng), py}}});
    }
  }
  return events;
}

std::vector<std::string> shownPages(const std::set<std::string>& active) {
  std::vector<std::string> pages;
  for (const char* page : kPages) {
    if (active.contains(page)) pages.emplace_back(page);
  }
  return pages;
}

std::vector<std::string> history(const json& dump) {
  std::vector<std::string> pages;
  for (const json& page : dump["statics"]["MenuScript"]["myScript"]["lastPage_opened"]) {
    pages.push_back(page.is_null() ? "<gone>" : page.get<std::string>());
  }
  return pages;
}

// Every stored value keeps to its rules: coins only come from the video button (500 each) and
// go to dinosaurs at their prices, ownership is "true" or "false", the chosen dinosaur is owned.
void expectStoreKeepsItsRules(const json& prefs, int videoPresses, bool levelStarted,
                              const std::string& run) {
  const int coins = prefs["coins"];
  EXPECT_GE(coins, 0) << run;
  int spent = 0;
  for (int i = 1; i <= 9; ++i) {
    const std::string owned = prefs["dino" + std::to_string(i)];
    EXPECT_TRUE(owned == "true" || owned == "false") << run << ": dino" << i << " " << owned;
    if (owned == "true") spent += kPrices[i];
  }
  EXPECT_EQ((coins + spent) % 500, 0) << run;
  EXPECT_LE(coins + spent, 500 * videoPresses) << run;
  if (prefs.contains("SelectedDinoG")) {
    const int chosen = prefs["SelectedDinoG"];
    ASSERT_GE(chosen, 0) << run;
    ASSERT_LE(chosen, 9) << run;
    if (chosen > 0) {
      EXPECT_EQ(prefs["dino" + std::to_string(chosen)], "true") << run;
    }
  }
  EXPECT_EQ(prefs["UnLckLevels1E"], 1) << run;
  EXPECT_EQ(prefs["GameModeA"], 0) << run;
  EXPECT_EQ(prefs["GameThemeB"], 1) << run;
  if (levelStarted) {
    EXPECT_EQ(prefs["CurrentThemeLevelC"], 1) << run;
  } else {
    EXPECT_FALSE(prefs.contains("CurrentThemeLevelC")) << run;
  }
}

int seedCount() {
  if (const char* text = std::getenv("STOMP_MENU_SEEDS")) return std::max(1, std::atoi(text));
  return 6;
}

// The same presses twice, the second time with one Back at the end: both runs must end on a
// menu with exactly one page up and the shutter open, and the Back must take the player one
// page back (or leave the main page where it is).
TEST_F(MenuRun, RandomPressesLeaveAMenuThatStillAnswers) {
  int levelsStarted = 0;
  for (int seed = 1; seed <= seedCount(); ++seed) {
    const std::string name = "seed " + std::to_string(seed);
    int videoPresses = 0;
    json presses = randomPresses(static_cast<std::uint64_t>(seed), videoPresses);
    fs::remove(progress());
    const json before = run(30, presses, static_cast<std::uint64_t>(seed));
    if (before["scene"] == "LurvoGamePlay") {
      // A tap started the level: the menu handed over as it should.
      ++levelsStarted;
      expectStoreKeepsItsRules(before["prefs"], videoPresses, true, name);
      continue;
    }
    presses.push_back({{"at", kProbe}, {"click", "Back_btn"}});
    fs::remove(progress());
    const json after = run(30, presses, static_cast<std::uint64_t>(seed));

    for (const json* dump : {&before, &after}) {
      ASSERT_EQ((*dump)["scene"], "Menu") << name;
      EXPECT_EQ(shownPages(activeUi(*dump)).size(), 1u) << name;
      for (const json& entry : (*dump)["ui"]) {
        if (entry["name"] == "Shuuter") {
          EXPECT_EQ(entry["fill"], 0.0) << name;
        }
      }
      expectStoreKeepsItsRules((*dump)["prefs"], videoPresses, false, name);
    }
    const std::vector<std::string> pagesBefore = shownPages(activeUi(before));
    if (pagesBefore.size() != 1) continue;  // reported above
    const std::string& page = pagesBefore[0];
    std::vector<std::string> back = history(before);
    if (page == "MainPage") {
      EXPECT_EQ(shownPages(activeUi(after)), std::vector<std::string>{"MainPage"}) << name;
      continue;
    }
    const std::string expected = back.empty() ? "MainPage" : back.back();
    if (!back.empty()) back.pop_back();
    EXPECT_EQ(history(after), back) << name << " on " << page;
    EXPECT_EQ(shownPages(activeUi(after)), std::vector<std::string>{expected}) << name;
  }
  std::printf("%d of %d runs started a level\n", levelsStarted, seedCount());
}

}  // namespace
