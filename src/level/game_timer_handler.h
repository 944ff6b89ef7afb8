#pragma once
// The level's countdown and its outcome, decided once per level. Every frame, once play has
// begun: the countdown runs in game time (a pause freezes it), then the outcome check, then the
// HUD timer, red in the last five seconds. Completion (set by the contact handler's completion
// test) wins over time-up in the same frame, and a failed level never completes; the latch
// `Is_Temp1` makes either happen once. The dinosaur and the opponents stop while the level has
// failed.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

namespace eng::ui {
class Text;
}

class GameTimerHandler : public eng::Behaviour {
 public:
  float mf_LevelCompleteTimer = 180;  // seconds left; the mission sets the level's limit
  int min = 0;                        // as last shown
  int sec = 0;
  eng::Ref<eng::GameObject> Obj;  // carries the in-level screens (PlayArea)
  // The level has failed (time up, death or a retry).
  bool Is_LevelFail = false;
  bool Is_Temp1 = false;           // the outcome has been handled
  bool tempLevelComplete = false;  // the HUD total has been reached: the countdown stops
  float gameMode = 0;              // "GameModeA" as read on the first frame; 1 is arcade
  eng::Ref<eng::ui::Text> TimerTxt;

  static inline eng::Static<eng::Ref<GameTimerHandler>> myScript;

  static void describe(eng::ClassInfo<GameTimerHandler>& c);

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  // Continue after a failure: 60 more seconds from wherever the countdown stands.
  void watchVideoContinue();

 private:
  void countDown();
  void decideOutcome();
  void showTime();
};

namespace level {
// The HUD timer for `secondsLeft`: whole seconds rounded up, "MM : SS", red from 5 s down.
std::string timerText(float secondsLeft);
}  // namespace level
