// The countdown, its display and the outcome latch of a city level.

#include <gtest/gtest.h>

#include "dino/dino_collider.h"
#include "engine/core/world_handle.h"
#include "engine/settings/current_prefs.h"
#include "level/game_timer_handler.h"
#include "level/play_area.h"
#include "level_fixture.h"
#include "menu/menu_script.h"

namespace {

// These tests run a level's clock and check that it ends in one outcome at most, completed or
// failed, until the player continues. Is_Temp1 is the latch: either outcome sets it, later
// triggers are then ignored, and continuing releases it. Completion shows its page through a
// delayed call, while a failure shows its popup at once. Both the countdown and the delayed calls
// follow the world's time scale, so the pause tests check the two together.
const std::string kRed = "<color=#FF0000FF>";

// The time is rounded up before it is split into minutes and seconds: 65.5 becomes 66 and reads 01
// : 06, and 5.01 still reads 6 and stays uncoloured. Just below zero the text is 00 : 00, with no
// minus sign.
TEST(LevelTimerText, RoundsUpToWholeSecondsAndTurnsRedFromFiveDown) {
  struct Case {
    float left;
    std::string shown;
  };
  const Case cases[] = {
      {299.2f, "05 : 00"},
      {60.0f, "01 : 00"},
      {65.5f, "01 : 06"},
      {5.01f, "00 : 06"},
      {5.0f, kRed + "00 : 05</color>"},
      {0.3f, kRed + "00 : 01</color>"},
      {0.0f, kRed + "00 : 00</color>"},
      {-0.01f, kRed + "00 : 00</color>"},
  };
  for (const Case& c : cases) EXPECT_EQ(level::timerText(c.left), c.shown) << c.left;
}

using LevelOutcome = LevelFixture;

TEST_F(LevelOutcome, NothingCountsDownUntilTheBriefingIsClosed) {
  startLevel(1);
  runSeconds(3);
  EXPECT_FLOAT_EQ(timer().mf_LevelCompleteTimer, 60);
  EXPECT_EQ(text("TimerTxt"), "01 : 00");
  beginPlay();
  runSeconds(2);
  EXPECT_NEAR(timer().mf_LevelCompleteTimer, 58, 0.05);
  // Because the text rounds up, it reads 58 only while more than 57 and at most 58 seconds are
  // left.
  EXPECT_EQ(text("TimerTxt"), "00 : 58");
}

TEST_F(LevelOutcome, CompletionWinsOverTimeUpInTheSameFrame) {
  startLevel(1);
  beginPlay();
  timer().mf_LevelCompleteTimer = 0.001f;  // runs out in the next frame
  // Both endings are now due in the same frame, so the checks below depend on completion being
  // handled ahead of time-up.
  DinoCollider::Is_LeveComplete = true;
  runFrames(1);
  EXPECT_TRUE(timer().Is_Temp1);
  EXPECT_FALSE(timer().Is_LevelFail);
  EXPECT_TRUE(screens().isInvoking("LevelUpPopup"));
  EXPECT_FALSE(shown("FailPopups"));
  runSeconds(2.1f);
  EXPECT_TRUE(shown("LevelCompletePage"));
  // The request is used up by the time the page shows, so it cannot complete the level a second
  // time.
  EXPECT_FALSE(DinoCollider::Is_LeveComplete);
  runSeconds(1);
  EXPECT_FALSE(timer().Is_LevelFail);  // the latch holds: time-up changes nothing now
  EXPECT_FALSE(shown("FailPopups"));
}

TEST_F(LevelOutcome, TimeUpFailsOnceAndAFailedLevelNeverCompletes) {
  startLevel(1);
  beginPlay();
  runSeconds(60.2f);
  EXPECT_TRUE(timer().Is_LevelFail);
  EXPECT_TRUE(shown("FailPopups"));
  EXPECT_EQ(text("Failmsg_txt"), "Time Up!");
  EXPECT_EQ(text("TimerTxt"), kRed + "00 : 00</color>");
  // The failure already holds the latch, so this late completion must not even schedule the page.
  DinoCollider::Is_LeveComplete = true;
  runSeconds(3);
  EXPECT_FALSE(screens().isInvoking("LevelUpPopup"));
  EXPECT_FALSE(shown("LevelCompletePage"));
}

// The clock stops for a failure and for a reached HUD total; a level completed short of that
// total (level 2 tops out at 3 / 4) keeps counting behind its page, and running out then
// changes nothing.
TEST_F(LevelOutcome, AFailureFreezesTheClockACompletionShortOfTheHudTotalDoesNot) {
  startLevel(2);
  beginPlay();
  runSeconds(1);
  DinoCollider::Is_LeveComplete = true;
  runSeconds(3);
  ASSERT_TRUE(shown("LevelCompletePage"));
  const float left = timer().mf_LevelCompleteTimer;
  runSeconds(1);
  EXPECT_NEAR(timer().mf_LevelCompleteTimer, left - 1, 0.05);
  // Bringing the clock close to zero makes it run out behind the page without waiting for most of
  // a minute.
  timer().mf_LevelCompleteTimer = 0.2f;
  runSeconds(1);
  EXPECT_FALSE(timer().Is_LevelFail);
  EXPECT_FALSE(shown("FailPopups"));

  startLevel(2);
  beginPlay();
  runSeconds(1);
  screens().makeFailForce();
  // Read straight after the forced failure, before another frame runs, so the comparison below can
  // be exact.
  const float atFailure = timer().mf_LevelCompleteTimer;
  const std::string shownAtFailure = text("TimerTxt");
  runSeconds(2);
  EXPECT_TRUE(timer().Is_LevelFail);
  EXPECT_FLOAT_EQ(timer().mf_LevelCompleteTimer, atFailure);
  EXPECT_EQ(text("TimerTxt"), shownAtFailure);
}

TEST_F(LevelOutcome, ContinueGivesTheOvershootPlusSixtySecondsAndCanFailAgain) {
  startLevel(1);
  beginPlay();
  runSeconds(60.2f);
  // The clock stops in the frame that crosses zero, leaving a small negative rest. With -0.01 left
  // over, continuing gives 59.99 seconds rather than a full 60.
  const float overshoot = timer().mf_LevelCompleteTimer;
  ASSERT_LE(overshoot, 0);
  // "FreeResume" is absent: the second popup, with the video offer, is the one up.
  EXPECT_TRUE(shown("PopUpLevel2Fail"));
  EXPECT_FALSE(shown("PopUpLevelFail"));
  click("WatchVideo");
  EXPECT_FLOAT_EQ(timer().mf_LevelCompleteTimer, overshoot + 60);
  EXPECT_FALSE(timer().Is_LevelFail);
  // The latch has to be released here, or the second time-up at the end of this test could not
  // fail the level.
  EXPECT_FALSE(timer().Is_Temp1);
  EXPECT_FALSE(shown("FailPopups"));
  runSeconds(30);
  EXPECT_NEAR(timer().mf_LevelCompleteTimer, overshoot + 30, 0.05);
  // About 30 seconds are left at this point, so 30.2 more are enough to run out again.
  runSeconds(30.2f);
  EXPECT_TRUE(timer().Is_LevelFail);
  EXPECT_TRUE(shown("FailPopups"));
}

TEST_F(LevelOutcome, FreeResumeFalseShowsTheFirstPopup) {
  // The setting is the text "false", not a number; a missing key leads to the other popup, as the
  // test above shows.
  eng::prefs().setString("FreeResume", "false");
  startLevel(1);
  beginPlay();
  screens().makeFailForce();
  EXPECT_TRUE(shown("PopUpLevelFail"));
  EXPECT_FALSE(shown("PopUpLevel2Fail"));
  EXPECT_EQ(text("Failmsg_txt"), "You're Dead");
  EXPECT_TRUE(timer().Is_Temp1);
}

TEST_F(LevelOutcome, PauseFreezesTheCountdownAndDelayedCalls) {
  startLevel(1);
  beginPlay();
  DinoCollider::Is_LeveComplete = true;
  runFrames(1);  // completion: the page is due in 2 s
  const float left = timer().mf_LevelCompleteTimer;
  click("PauseBtn");
  EXPECT_TRUE(shown("PausePage"));
  EXPECT_EQ(eng::timeOf(*world_).scale(), 0);
  // Far longer than the 2 s the page needs, so it would show here if delayed calls ran on unscaled
  // time.
  runSeconds(5);
  EXPECT_FLOAT_EQ(timer().mf_LevelCompleteTimer, left);
  EXPECT_FALSE(shown("LevelCompletePage"));
  click("ResumeBtn");
  EXPECT_FALSE(shown("PausePage"));
  // The wait left over from before the pause now runs on, and 2.1 s is enough for all of it.
  runSeconds(2.1f);
  EXPECT_TRUE(shown("LevelCompletePage"));
}

TEST_F(LevelOutcome, TheLegendMapPausesUntilItIsClosed) {
  startLevel(1);
  beginPlay();
  click("miniMap_btn");
  EXPECT_TRUE(shown("LegendMap"));
  const float left = timer().mf_LevelCompleteTimer;
  runSeconds(2);
  EXPECT_FLOAT_EQ(timer().mf_LevelCompleteTimer, left);
  click("closeBtnPause");
  EXPECT_FALSE(shown("LegendMap"));
  runSeconds(1);
  EXPECT_NEAR(timer().mf_LevelCompleteTimer, left - 1, 0.05);
}

// Unlike "RestartBtn", which reloads the level, this button fails the running one: the time scale
// returns to 1 and the failed page comes up at once, in the same scene.
TEST_F(LevelOutcome, GivingUpFromThePauseShowsTheFailedPageWithoutReloading) {
  startLevel(1);
  beginPlay();
  click("PauseBtn");
  click("retryLevel");
  EXPECT_EQ(eng::timeOf(*world_).scale(), 1);
  EXPECT_TRUE(timer().Is_LevelFail);
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_TRUE(shown("LevelFailPage"));
  EXPECT_EQ(eng::activeSceneName(*world_), "LurvoGamePlay");
}

TEST_F(LevelOutcome, HomeWhilePausedLandsOnTheMenuAtNormalSpeed) {
  startLevel(1);
  beginPlay();
  click("PauseBtn");
  click("Home_btn");
  runFrames(3);
  EXPECT_EQ(eng::activeSceneName(*world_), "Menu");
  // A scale left at 0 by the pause would leave the menu's time standing still.
  EXPECT_EQ(eng::timeOf(*world_).scale(), 1);
  EXPECT_TRUE(MenuScript::ComingForLevels);
}

}  // namespace
