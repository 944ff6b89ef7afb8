// Between a level and the next: the menu's first-run values let a completion open the next
// level, and a completion never carries over into the next level, whether the way leads
// through the menu or straight back in from the last level.

#include <gtest/gtest.h>

#include "dino/dino_collider.h"
#include "engine/settings/current_prefs.h"
#include "level_fixture.h"
#include "menu/menu_script.h"

namespace {

class LevelHandoff : public LevelFixture {
 protected:
  void openMenu() {
    ASSERT_TRUE(eng::loadSceneNow(*world_, "Menu"));
    runSeconds(1.3f);
  }
  void completeNow() {
    DinoCollider::Is_LeveComplete = true;
    runSeconds(2.2f);
    ASSERT_TRUE(shown("LevelCompletePage"));
    // A hit after the page runs the completion test again, which sets the flag once more.
    DinoCollider::Is_LeveComplete = true;
  }
  void menuButton(const char* name) {
    click(name);
    runSeconds(1.3f);
  }
};

TEST_F(LevelHandoff, CompletingLevelOneOnAFreshInstallOpensLevelTwo) {
  useRealMenu();
  openMenu();
  startLevel(1);
  beginPlay();
  completeNow();
  EXPECT_EQ(eng::prefs().getInt("UnLckLevels1E"), 2);
  EXPECT_EQ(eng::prefs().getInt("coins"), 300);
}

TEST_F(LevelHandoff, NoCompletionCarriesThroughTheMenuIntoTheNextLevel) {
  useRealMenu();
  openMenu();
  startLevel(1);
  beginPlay();
  completeNow();
  click("Nextlevel");
  runSeconds(1.5f);
  ASSERT_EQ(eng::activeSceneName(*world_), "Menu");
  EXPECT_FALSE(DinoCollider::Is_LeveComplete);
  ASSERT_TRUE(shown("DinoPage"));
  menuButton("DinoPlay");  // the level page opens on level 2, the one just opened
  click("LevelPlay");
  runFrames(4);
  ASSERT_EQ(eng::activeSceneName(*world_), "LurvoGamePlay");
  EXPECT_EQ(eng::prefs().getInt("CurrentThemeLevelC"), 2);
  beginPlay();
  runSeconds(3);
  EXPECT_FALSE(shown("LevelCompletePage"));
  EXPECT_EQ(eng::prefs().getInt("coins"), 300);
}

TEST_F(LevelHandoff, NoCompletionCarriesIntoTheReplayOfTheLastLevel) {
  eng::prefs().setInt("UnLckLevels1E", 15);
  startLevel(15);
  beginPlay();
  completeNow();
  const int paid = eng::prefs().getInt("coins");
  click("Nextlevel");
  runFrames(3);
  ASSERT_EQ(eng::activeSceneName(*world_), "LurvoGamePlay");
  beginPlay();
  runSeconds(3);
  EXPECT_FALSE(shown("LevelCompletePage"));
  EXPECT_EQ(eng::prefs().getInt("coins"), paid);
}

}  // namespace
