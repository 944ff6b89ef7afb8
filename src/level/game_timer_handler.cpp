/*
 * Runs the level clock and turns its state into an outcome. Each frame counts down, then decides,
 * then shows the time, so the decision and the text both see the value just reduced. Is_LevelFail
 * and tempLevelComplete hold the clock, while Is_Temp1 keeps a handled outcome from opening its
 * screen and adding the score again. Other scripts reach the limit and the failure flag through
 * `myScript`.
 */
#include "level/game_timer_handler.h"

#include <cmath>

#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/required.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "level/level_theme.h"
#include "level/play_area.h"
#include "level/two_digits.h"
#include "state/my_gameprefs.h"

namespace {

constexpr float kContinueSeconds = 60;

std::string clockText(int minutes, int seconds) {
  std::string plain = level::twoDigits(minutes) + " : " + level::twoDigits(seconds);
  // Both parts matter: 65 seconds is 01 : 05 and stays plain because a minute is left, while 00 :
  // 05 turns red.
  if (seconds > 5 || minutes > 0) return plain;
  return "<color=#FF0000FF>" + plain + "</color>";
}

// "TotalScoreG" += "LevelScoreF", both read from the store.
void addLevelScoreToTotal() {
  eng::Prefs& store = eng::prefs();
  store.addInt(MyGameprefs::TotalScore, store.getInt(MyGameprefs::LevelScore));
}

PlayArea& screensOf(const eng::Ref<eng::GameObject>& object) {
  return eng::requireComponent<PlayArea>(*object);
}

}  // namespace

namespace level {

std::string timerText(float secondsLeft) {
  const int whole = static_cast<int>(std::ceil(secondsLeft));
  return clockText(whole / 60, whole % 60);
}

}  // namespace level

void GameTimerHandler::describe(eng::ClassInfo<GameTimerHandler>& c) {
  c.name("GameTimerHandler")
      .call("watchVideoContinue", &GameTimerHandler::watchVideoContinue)
      .field("mf_LevelCompleteTimer", &GameTimerHandler::mf_LevelCompleteTimer)
      .field("min", &GameTimerHandler::min)
      .field("sec", &GameTimerHandler::sec)
      .field("Obj", &GameTimerHandler::Obj)
      .field("Is_LevelFail", &GameTimerHandler::Is_LevelFail)
      .field("Is_Temp1", &GameTimerHandler::Is_Temp1)
      .field("tempLevelComplete", &GameTimerHandler::tempLevelComplete)
      .field("gameMode", &GameTimerHandler::gameMode)
      .needs("TimerTxt", &GameTimerHandler::TimerTxt)
      .instance("myScript", &myScript);
}

void GameTimerHandler::onCreate() {
  // Published at creation, because GamePlayScript's first frame already writes the arcade limit
  // through it.
  myScript = *this;
}

void GameTimerHandler::onFirstFrame() {
  TimerTxt->setText(clockText(min, sec));
  gameMode = static_cast<float>(eng::prefs().getInt(MyGameprefs::GameMode));
}

void GameTimerHandler::onFrame() {
  countDown();
  decideOutcome();
  showTime();
}

void GameTimerHandler::countDown() {
  if (mf_LevelCompleteTimer > 0 && PlayArea::mYScript->Is_GameStarted && !tempLevelComplete &&
      !Is_LevelFail) {
    // The last step may land a little below zero; the test above then stops further steps, and
    // decideOutcome takes zero or less as time up.
    mf_LevelCompleteTimer -= eng::time().delta();
  }
}

void GameTimerHandler::decideOutcome() {
  if (!PlayArea::mYScript->Is_GameStarted) return;
  const bool complete = level::levelComplete(world());
  // A running level and a failed one both end up here. With the timer at -0.01 and the level
  // complete, this test is false and the completion branch below runs before time-up is
  // considered.
  if ((!complete && mf_LevelCompleteTimer > 0) || Is_LevelFail) {
    const level::TargetTotals targets = level::targetTotals(world());
    if (targets.done == targets.total && !Is_LevelFail && gameMode != 1) {
      tempLevelComplete = true;
    }
  } else if (complete) {
    if (Is_Temp1) return;
    eng::logInfo("Level complete");
    screensOf(Obj).LevelCompleteIn();
    addLevelScoreToTotal();
    Is_Temp1 = true;
  } else {
    if (Is_Temp1) return;
    // Running out of time is the normal end of an arcade game, so its score still joins the total;
    // a mission that times out adds nothing here.
    if (eng::prefs().getInt(MyGameprefs::GameMode) == 1) {
      addLevelScoreToTotal();
      screensOf(Obj).TimesUpIn();
    } else {
      PlayArea::FailMsg = "Time Up!";
      screensOf(Obj).LevelFailIn();
    }
    Is_LevelFail = true;
    Is_Temp1 = true;
  }
}

void GameTimerHandler::showTime() {
  // Rounding up shows 0.2 as one second, so zero appears only when the time is really out; a small
  // overshoot such as -0.01 also gives 0.
  const int whole = static_cast<int>(std::ceil(mf_LevelCompleteTimer));
  min = whole / 60;
  sec = whole % 60;
  TimerTxt->setText(clockText(min, sec));
}

void GameTimerHandler::watchVideoContinue() {
  eng::requireParent(*PlayArea::mYScript->PopUpLevelFail).setActive(false);
  // Both flags have to be cleared: the first holds the clock, the second would swallow the next
  // outcome. A timer at -0.02 goes to 59.98 and shows 01 : 00.
  Is_LevelFail = false;
  Is_Temp1 = false;
  mf_LevelCompleteTimer += kContinueSeconds;
}
