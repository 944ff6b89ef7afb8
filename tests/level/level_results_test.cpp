// The level's results: the reward the complete page pays, the unlock of the next level, the
// help page on the first level-1 play, and the ways back to the menu.

#include <gtest/gtest.h>

#include "dino/dino_collider.h"
#include "engine/core/world_handle.h"
#include "engine/scene/camera.h"
#include "engine/settings/current_prefs.h"
#include "level/city_task_script.h"
#include "level/game_play_script.h"
#include "level/help_pop_up.h"
#include "level/levelcompletepage.h"
#include "level/play_area.h"
#include "level_fixture.h"
#include "menu/menu_script.h"
#include "state/loading_kem.h"

namespace {

// These tests play levels to their result pages and check what reaches the stored settings, the
// page texts and the next scene. A run starts with startLevel, goes past the briefing with
// beginPlay, and is then ended through DinoCollider's static flag or a forced failure. The reward
// is 300 coins per level number plus half the damage score, with an exact half going to the even
// neighbour: 125 gives 62, so level 3 pays 900 + 62 = 962, while 135 gives 68 and pays 968.
// Several checks rest on static members that outlive a scene, which is why some tests reset them
// between plays.
TEST(LevelReward, HalfTheScoreRoundsToTheEvenNeighbour) {
  struct Case {
    int score, half;
  };
  for (const Case c : {Case{0, 0},
                       {1, 0},
                       {3, 2},
                       {25, 12},
                       {35, 18},
                       {124, 62},
                       {125, 62},
                       {135, 68},
                       {137, 68}}) {
    EXPECT_EQ(level::halfRoundedToEven(c.score), c.half) << c.score;
  }
  EXPECT_EQ(level::levelReward(3, 125), 962);
  EXPECT_EQ(level::levelReward(3, 135), 968);
}

class LevelResults : public LevelFixture {
 protected:
  // Completes the running level with `score` and waits for the page.
  void complete(int score) {
    // The score has to be in place before the flag is raised, because the page turns it into coins
    // when it shows.
    DinoCollider::DamageScore = score;
    DinoCollider::Is_LeveComplete = true;
    // The page comes 2 s after the completion is noticed; the extra 0.2 s covers the frame that
    // notices it.
    runSeconds(2.2f);
    ASSERT_TRUE(shown("LevelCompletePage"));
  }
};

TEST_F(LevelResults, TheCompletePagePaysTheRewardEachTimeItShows) {
  eng::prefs().setInt("coins", 1000);
  eng::prefs().setInt("UnLckLevels1E", 3);
  startLevel(3);
  beginPlay();
  complete(125);
  EXPECT_EQ(eng::prefs().getInt("coins"), 1962);
  EXPECT_EQ(text("LevelScore"), "900");
  EXPECT_EQ(text("Coinsearned"), "62");
  EXPECT_EQ(text("RewardCoins"), "962");
  EXPECT_EQ(text("CoinsTxt"), "1962");
  // The score is cleared once it is paid, so it cannot be carried into the next play.
  EXPECT_EQ(DinoCollider::DamageScore, 0);
  EXPECT_EQ(eng::prefs().getInt("UnLckLevels1E"), 4);  // the highest open level was done

  // Replaying the level pays again but opens nothing more.
  startLevel(3);
  // Level 4 is now the highest open level, so finishing level 3 again is no longer finishing the
  // highest one and the count stays at 4.
  beginPlay();
  complete(135);
  EXPECT_EQ(eng::prefs().getInt("coins"), 1962 + 968);
  EXPECT_EQ(eng::prefs().getInt("UnLckLevels1E"), 4);
}

TEST_F(LevelResults, AnEarlierLevelLeavesTheOpenLevelsAlone) {
  eng::prefs().setInt("UnLckLevels1E", 4);
  startLevel(2);
  beginPlay();
  complete(0);
  EXPECT_EQ(eng::prefs().getInt("UnLckLevels1E"), 4);
  // No coins were set beforehand and the score is 0, so the 600 is level 2's fixed part alone: 2 *
  // 300.
  EXPECT_EQ(eng::prefs().getInt("coins"), 600);
}

TEST_F(LevelResults, TheLastLevelOpensSixteen) {
  eng::prefs().setInt("UnLckLevels1E", 15);
  startLevel(15);
  beginPlay();
  complete(0);
  // There are only fifteen levels, so 16 is not a level to play but the mark that the last one is
  // done.
  EXPECT_EQ(eng::prefs().getInt("UnLckLevels1E"), 16);
}

TEST_F(LevelResults, NextLevelGoesToTheMenuThroughLoadingAndReplaysTheLastLevel) {
  startLevel(4);
  beginPlay();
  complete(0);
  click("Nextlevel");
  runFrames(1);
  EXPECT_EQ(eng::activeSceneName(*world_), "Loading");
  EXPECT_TRUE(MenuScript::ComingForLevels);
  runFrames(3);
  EXPECT_EQ(eng::activeSceneName(*world_), "Menu");

  // The flag is static and still true from the first half; clearing it makes the last check prove
  // that the second click sets it.
  MenuScript::ComingForLevels = false;
  startLevel(15);
  beginPlay();
  complete(0);
  click("Nextlevel");
  runFrames(1);
  EXPECT_EQ(eng::activeSceneName(*world_), "LurvoGamePlay");  // straight back in, no loading
  EXPECT_EQ(Loading_Kem::levelName, "Menu");
  EXPECT_TRUE(MenuScript::ComingForLevels);
}

TEST_F(LevelResults, BothFailedPageButtonsReturnToTheDinosaurPage) {
  for (const char* button : {"Retrylevel", "Home"}) {
    // Cleared for each button, or the second pass would succeed on the value left by the first.
    MenuScript::ComingForLevels = false;
    startLevel(2);
    beginPlay();
    screens().makeFailForce();
    click("ClosePopupBtn");
    // The failed page follows the closed popup after a delay, so it is looked for just over a
    // second later.
    runSeconds(1.1f);
    ASSERT_TRUE(shown("LevelFailPage")) << button;
    EXPECT_FALSE(shown("FailPopups"));
    click(button);
    runFrames(4);
    EXPECT_EQ(eng::activeSceneName(*world_), "Menu") << button;
    EXPECT_TRUE(MenuScript::ComingForLevels) << button;
  }
}

TEST_F(LevelResults, RestartFromThePauseReloadsTheSameLevelThroughLoading) {
  startLevel(5);
  beginPlay();
  click("PauseBtn");
  click("RestartBtn");
  runFrames(1);
  EXPECT_EQ(eng::activeSceneName(*world_), "Loading");
  // The pause had set the time scale to 0; it must be back at 1 by the time the loading scene
  // runs.
  EXPECT_EQ(eng::timeOf(*world_).scale(), 1);
  runFrames(3);
  EXPECT_EQ(eng::activeSceneName(*world_), "LurvoGamePlay");
  EXPECT_EQ(tasks().CurrentLevel, 5);
}

TEST_F(LevelResults, TheHelpPageComesOnlyOnTheFirstLevelOnePlay) {
  // Level 2 goes first to show that starting another level neither opens the help page nor uses up
  // its one showing.
  startLevel(2);
  EXPECT_FALSE(shown("HelpPage"));
  EXPECT_TRUE(shown("MissionPage"));
  EXPECT_FALSE(HelpPopUp::_popUpshown);

  startLevel(1);
  EXPECT_TRUE(shown("HelpPage"));
  EXPECT_FALSE(shown("MissionPage"));
  click("HelpcloseBtn");
  EXPECT_FALSE(shown("HelpPage"));
  EXPECT_TRUE(shown("MissionPage"));

  startLevel(1);  // the same run of the app: straight to the briefing
  EXPECT_FALSE(shown("HelpPage"));
  EXPECT_TRUE(shown("MissionPage"));
}

TEST_F(LevelResults, ZoomTwiceReturnsToSixtyDegrees) {
  startLevel(1);
  beginPlay();
  // The one button toggles: the first click narrows the field of view to 40 degrees, the second
  // restores 60.
  click("ZoomBtn");
  EXPECT_TRUE(GamePlayScript::IsZoomed);
  EXPECT_FLOAT_EQ(GamePlayScript::mee->pointerCam->fieldOfView(), 40);
  click("ZoomBtn");
  EXPECT_FALSE(GamePlayScript::IsZoomed);
  EXPECT_FLOAT_EQ(GamePlayScript::mee->pointerCam->fieldOfView(), 60);
}

}  // namespace
