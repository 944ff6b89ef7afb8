// The menu controller: the click gate, the shutter wipes, the page history over chains of pages
// and Back, the return from a level, and starting a level through the loading scene.

#include <gtest/gtest.h>

#include "dino/dino_collider.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/key.h"
#include "engine/scene/scene_render_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/level_selection_page.h"
#include "menu/menu_fixture.h"
#include "menu/menu_script.h"
#include "state/loading_kem.h"

namespace {

using Strings = std::vector<std::string>;

class MenuFlow : public MenuFixture {};

TEST_F(MenuFlow, OnePressActsPerClickGate) {
  openMenu();
  runSeconds(kSettle);
  click("set_btn");
  EXPECT_EQ(shownPages(), Strings{"SettingsPage"});
  runSeconds(0.5f);
  click("Back_btn");  // inside the gate: dropped
  runFrames(1);
  EXPECT_EQ(shownPages(), Strings{"SettingsPage"});
  runSeconds(0.25f);  // 0.75 s after the first press
  click("Back_btn");
  runFrames(1);
  EXPECT_EQ(shownPages(), Strings{"MainPage"});
}

// A closing wipe covers the screen in 0.5 s; the opening wipe that follows waits 0.7 s with the
// shutter shut, then opens it in 0.5 s.
TEST_F(MenuFlow, TheShutterClosesHoldsThenOpens) {
  openMenu();
  runSeconds(kSettle);
  eng::ui::Image& shutter = *menu().Shuuter;
  ASSERT_FLOAT_EQ(shutter.fillAmount(), 0);
  click("MenuPlay");
  struct Sample {
    float at;
    float low;
    float high;
  };
  const Sample samples[] = {{0.25f, 0.4f, 0.95f},
                            {0.55f, 0.99f, 1},
                            {0.68f, 0.99f, 1},
                            {0.95f, 0.1f, 0.6f},
                            {1.25f, 0.0f, 0.0f}};
  float elapsed = 0;
  for (const Sample& s : samples) {
    runSeconds(s.at - elapsed);
    elapsed = s.at;
    EXPECT_GE(shutter.fillAmount(), s.low) << "at " << s.at;
    EXPECT_LE(shutter.fillAmount(), s.high) << "at " << s.at;
  }
}

TEST_F(MenuFlow, ThePageHistoryFollowsAChainOfPagesAndBack) {
  openMenu();
  runSeconds(kSettle);
  struct Step {
    const char* button;
    Strings pages;
    Strings history;
  };
  const Step steps[] = {
      {"MenuPlay", {"DinoPage"}, {"MainPage"}},
      {"DinoPlay", {"LevelPage"}, {"MainPage", "DinoPage"}},
      {"Back_btn", {"DinoPage"}, {"MainPage"}},
      {"Back_btn", {"MainPage"}, {}},
      {"Store_btn", {"StorePage"}, {"MainPage"}},
      {"Back_btn", {"MainPage"}, {}},
      {"set_btn", {"SettingsPage"}, {"MainPage"}},
      {"Back_btn", {"MainPage"}, {}},
  };
  for (const Step& step : steps) {
    press(step.button);
    EXPECT_EQ(shownPages(), step.pages) << "after " << step.button;
    EXPECT_EQ(history(), step.history) << "after " << step.button;
  }
}

// The no-cash popup's store button leaves the page under the popup, so Back returns there.
TEST_F(MenuFlow, TheStoreFromTheNoCashPopupLeadsBackToTheDinosaurs) {
  openMenu();
  runSeconds(kSettle);
  press("MenuPlay");
  press("NextDino");
  press("DinoBuy");
  ASSERT_EQ(shownPages(), (Strings{"DinoPage", "NoCashPop"}));
  press("Store_btn");
  EXPECT_EQ(shownPages(), Strings{"StorePage"});
  press("Back_btn");
  EXPECT_EQ(shownPages(), Strings{"DinoPage"});
  press("Back_btn");
  EXPECT_EQ(shownPages(), Strings{"MainPage"});
}

TEST_F(MenuFlow, EscapeClosesThePopupFirstThenGoesBack) {
  openMenu();
  runSeconds(kSettle);
  press("MenuPlay");
  press("NextDino");
  press("DinoBuy");
  eng::InputSystem& keys = *eng::systemOf<eng::InputSystem>(*world_);
  const auto escape = [&] {
    keys.injectKey(eng::Key::Escape, true);
    runFrames(1);
    keys.injectKey(eng::Key::Escape, false);
    runSeconds(kSettle);
  };
  escape();
  EXPECT_EQ(shownPages(), Strings{"DinoPage"});
  escape();
  EXPECT_EQ(shownPages(), Strings{"MainPage"});
}

TEST_F(MenuFlow, BackWithNothingBehindLeadsHome) {
  openMenu();
  runSeconds(kSettle);
  press("set_btn");
  menu().lastPage_opened.clear();
  press("Back_btn");
  EXPECT_EQ(shownPages(), Strings{"MainPage"});
}

TEST_F(MenuFlow, ALevelSendsThePlayerBackToTheDinosaurPage) {
  MenuScript::ComingForLevels = true;
  DinoCollider::Is_LeveComplete = true;
  openMenu();
  EXPECT_FALSE(MenuScript::ComingForLevels);
  EXPECT_FALSE(DinoCollider::Is_LeveComplete);
  runSeconds(kSettle);
  EXPECT_EQ(shownPages(), Strings{"DinoPage"});
  EXPECT_EQ(history(), Strings{"MainPage"});
  press("Back_btn");
  EXPECT_EQ(shownPages(), Strings{"MainPage"});
}

// "ls_selection" is in two rows: it enters the dinosaur page, stores the dinosaur shown, enters
// the level page, and leaves its parent in the history twice.
TEST_F(MenuFlow, ANameInTwoRowsRunsBoth) {
  openMenu();
  runSeconds(kSettle);
  press("MenuPlay");
  eng::GameObject& button =
      eng::createObject(*world_, "ls_selection", &object("DinoPage")->transform());
  menu().BUttonClick(button);
  runSeconds(kSettle);
  EXPECT_EQ(history(), (Strings{"MainPage", "DinoPage", "DinoPage"}));
  EXPECT_TRUE(shown("LevelPage"));
  EXPECT_EQ(eng::prefs().getInt("SelectedDinoG"), 0);
}

struct StartCase {
  int open;
  int shownLevel;
  int played;
};

// The level started is the one shown, never above the highest open one, always in the table.
TEST_F(MenuFlow, StartingALevelStoresItAndGoesThroughTheLoadingScene) {
  const StartCase cases[] = {{4, 7, 4}, {4, 3, 3}, {16, 15, 15}, {1, 1, 1}};
  for (const StartCase& c : cases) {
    eng::setPrefs(nullptr);
    eng::prefs().setInt("UnLckLevels1E", c.open);
    openMenu();
    runSeconds(kSettle);
    press("MenuPlay");
    press("DinoPlay");
    LevelSelectionPage::CurrentLevel = c.shownLevel;
    menu().BUttonClick(*object("LevelPlay"));  // the button itself may be locked
    EXPECT_TRUE(menu().lastPage_opened.empty());
    EXPECT_EQ(eng::prefs().getInt("CurrentThemeLevelC"), c.played) << c.open << "/" << c.shownLevel;
    EXPECT_EQ(eng::prefs().getInt("GameThemeB"), 1);
    EXPECT_EQ(Loading_Kem::levelName, "LurvoGamePlay");
    runFrames(4);
    EXPECT_EQ(eng::activeSceneName(*world_), "LurvoGamePlay");
  }
}

TEST_F(MenuFlow, TheMissionLinesOfTheLevelStartedGoToTheLevelScene) {
  openMenu();
  std::vector<MenuScript::Leveldata>& table = MenuScript::MissionsInLevel();
  const MenuScript::Leveldata kept = table[4];
  table[4].MissionData = {"A", "", "B", ""};
  menu().TasksinLevel(5);
  table[4] = kept;
  EXPECT_EQ(MenuScript::TotalTasksInlevels, 2);
  EXPECT_EQ((Strings{MenuScript::TaskTextt.begin(), MenuScript::TaskTextt.end()}),
            (Strings{"A", "", "B", ""}));
  EXPECT_EQ(menu().Levelreward_txt->plainText(), "Level Reward  1500 coins");
}

TEST_F(MenuFlow, GraphicsQualityFollowsTheGraphicsMemory) {
  const std::pair<int, int> cases[] = {{260, 0}, {261, 1}, {1024, 1}};
  for (const auto& [megabytes, quality] : cases) {
    world_.reset();
    openMenu();
    eng::SceneRenderSystem& render = eng::SceneRenderSystem::of(*world_);
    render.setGraphicsMemoryMegabytes(megabytes);
    menu().onFirstFrame();
    EXPECT_EQ(render.quality(), quality) << megabytes << " MB";
  }
}

}  // namespace
