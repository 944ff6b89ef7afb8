#pragma once
// The in-level screen controller of a game scene: the pages that lie over play (pause page,
// the two failure popups, the level-complete and level-failed pages, the mid-level
// mission-complete page), the shared in-level cues, the start-of-play flag, the failure message
// and the unlock step that opens the next level. The timer and the opponents call it to show
// outcomes; page buttons call its operations directly or through the level controller.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

namespace eng {
class AudioSource;
namespace ui {
class Text;
}  // namespace ui
}  // namespace eng

class PlayArea : public eng::Behaviour {
 public:
  // HUD target line: "Target   ", a line break, done " / " total.
  eng::Ref<eng::ui::Text> Text_TargetCount;
  eng::Ref<eng::ui::Text> Text_TargetDone;  // only ever blanked (arcade mode)
  eng::Ref<eng::GameObject> MissionsTask;   // carries the level's CityTaskScript
  bool Is_GameStarted = false;              // false until the briefing is closed
  // Outcome cues: each object carries an audio source.
  eng::Ref<eng::GameObject> Sound_TimeUp, Sound_LevelComp, Sound_LevelComp2, Sound_LevelFail,
      Sound_LevelFail2;
  // Shared cues other behaviours play.
  eng::Ref<eng::AudioSource> Sound_Blast1;
  eng::Ref<eng::AudioSource> Sound_Blast2;
  eng::Ref<eng::AudioSource> Sound_Human;
  eng::Ref<eng::AudioSource> Sound_Button;
  float gameMode = 0;  // "GameModeA" as read on the first frame
  // The two failure popups share a parent: the popup layer.
  eng::Ref<eng::GameObject> PopUpLevelFail;
  eng::Ref<eng::GameObject> PopUpLevel2Fail;
  eng::Ref<eng::GameObject> LevelCompletePage;
  eng::Ref<eng::GameObject> LevelFailPage;
  eng::Ref<eng::GameObject> PausePage;
  eng::Ref<eng::GameObject> MissionCompletePage;
  eng::Ref<eng::ui::Text> Failmsg_txt;

  static inline eng::Static<eng::Ref<PlayArea>> mYScript;
  // The mid-level mission-complete page is up: opponents hold their fire.
  static inline eng::Static<bool> IsIn_missionComplete{false};
  // The failure message the popup shows next: "Time Up!" or "You're Dead".
  static inline eng::Static<std::string> FailMsg;

  static void describe(eng::ClassInfo<PlayArea>& c);

  void onCreate() override;
  void onFirstFrame() override;

  void removeMissionOut();
  void PauseClick();
  void PauseIn();
  void PauseOut();
  void TimeOff();
  void RetryLevel();
  void HomePage();
  void MoreGamesShow();
  void LevelCompleteIn();
  void LevelUpPopup();
  void CheckUnLocks();
  void MissionCompleteIn();
  void MissionUpPopup();
  void levelConpleteAdd();
  void CloseMissionCompletpage();
  void TimesUpIn();
  void LevelFailIn();
  void makeFailForce();
  void CloseTimePop();
  void LevelFailPopUp();
  void levelFailAdd();

 private:
  bool inCity() const;
  void makeDinoIdle() const;
};
