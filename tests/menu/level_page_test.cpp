// The level page: the card of the level shown, its lock state per the open-level count, and
// stepping through the fifteen levels without passing either end.

#include <gtest/gtest.h>

#include "engine/settings/current_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/level_selection_page.h"
#include "menu/menu_fixture.h"
#include "menu/menu_script.h"

namespace {

class LevelPage : public MenuFixture {
 protected:
  void openLevelPage(int open) {
    if (open > 0) eng::prefs().setInt("UnLckLevels1E", open);
    openMenu();
    runSeconds(kSettle);
    press("MenuPlay");
    press("DinoPlay");
  }
  void step(const char* button, int times) {
    for (int i = 0; i < times; ++i) press(button);
  }
  int visibleRows() const {
    int rows = 0;
    for (int i = 0; i < 4; ++i) rows += shown("MissionRow" + std::to_string(i)) ? 1 : 0;
    return rows;
  }
};

struct LockCase {
  int open;   // stored "UnLckLevels1E"; 0: a fresh install
  int nexts;  // presses of "NextLevel" after the page opens
  int shownLevel;
  bool locked;
  bool previousUsable;
  bool nextUsable;
};

TEST_F(LevelPage, LockStateFollowsTheOpenLevelCount) {
  const LockCase cases[] = {
      {0, 0, 1, false, false, true},  // a fresh install opens on level 1
      {0, 1, 2, true, true, true},    // level 2 is locked
      {7, 0, 7, false, true, true},   // the page opens on the highest open level
      {7, 1, 8, true, true, true},     {15, 0, 15, false, true, false},
      {16, 0, 15, false, true, false},  // every level done: the last card, open
  };
  for (const LockCase& c : cases) {
    eng::setPrefs(nullptr);
    openLevelPage(c.open);
    step("NextLevel", c.nexts);
    const std::string label = "open " + std::to_string(c.open) + " +" + std::to_string(c.nexts);
    EXPECT_EQ(LevelSelectionPage::CurrentLevel, c.shownLevel) << label;
    EXPECT_EQ(text("MissionNum_txt"), "Mission " + std::to_string(c.shownLevel)) << label;
    EXPECT_EQ(shown("LevelLock"), c.locked) << label;
    EXPECT_EQ(interactable("LevelPlay"), !c.locked) << label;
    EXPECT_EQ(interactable("prevLevel"), c.previousUsable) << label;
    EXPECT_EQ(interactable("NextLevel"), c.nextUsable) << label;
    if (c.locked) {
      EXPECT_EQ(visibleRows(), 0) << label;
    }
    EXPECT_EQ(menu().Levelreward_txt->plainText(),
              "Reward : " + std::to_string(300 * c.shownLevel) + " coins")
        << label;
    EXPECT_EQ(menu().Level_imge->sprite(),
              MenuScript::MissionsInLevel()[static_cast<std::size_t>(c.shownLevel - 1)].lvlimage);
  }
}

TEST_F(LevelPage, OnlyTheRowsWithAMissionShow) {
  std::vector<MenuScript::Leveldata>& table = MenuScript::MissionsInLevel();
  const MenuScript::Leveldata kept = table[0];
  table[0].MissionData = {"A", "", "B", ""};
  openLevelPage(1);
  EXPECT_TRUE(shown("MissionRow0"));
  EXPECT_FALSE(shown("MissionRow1"));
  EXPECT_TRUE(shown("MissionRow2"));
  EXPECT_FALSE(shown("MissionRow3"));
  table[0] = kept;
}

// The buttons stop at the ends; the steps themselves keep to them as well.
TEST_F(LevelPage, SteppingStopsAtTheFirstAndTheLastLevel) {
  openLevelPage(15);
  LevelSelectionPage& page = *LevelSelectionPage::mee;
  page.NextLevel();
  EXPECT_EQ(LevelSelectionPage::CurrentLevel, 15);
  step("prevLevel", 14);
  EXPECT_EQ(LevelSelectionPage::CurrentLevel, 1);
  EXPECT_FALSE(interactable("prevLevel"));
  page.PrevLevel();
  EXPECT_EQ(LevelSelectionPage::CurrentLevel, 1);
}

TEST_F(LevelPage, TheLevelShownIsKeptWhileThePageIsAway) {
  openLevelPage(9);
  step("prevLevel", 2);
  press("Back_btn");
  press("DinoPlay");
  EXPECT_EQ(LevelSelectionPage::CurrentLevel, 7);
  EXPECT_EQ(text("MissionNum_txt"), "Mission 7");
}

}  // namespace
