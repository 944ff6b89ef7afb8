/*
 * Shows a level's outcomes as short chains of delayed calls: an entry point plays a cue, and
 * invoke() names the later step that puts up the page. Completion runs from LevelCompleteIn to
 * LevelUpPopup and CheckUnLocks; failure runs from LevelFailIn to a popup, and once CloseTimePop
 * is called, to LevelFailPopUp. Pausing sets the world's time scale to 0, so resuming, retrying
 * and going home each set it back to 1.
 */
#include "level/play_area.h"

#include "dino/dino_collider.h"
#include "dino/dino_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/required.h"
#include "engine/core/world_handle.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "forest/dino_ctrl_f.h"
#include "forest/forest_task_script.h"
#include "level/city_task_script.h"
#include "level/game_timer_handler.h"
#include "level/level_theme.h"
#include "menu/menu_script.h"
#include "state/loading_kem.h"
#include "state/my_gameprefs.h"

namespace {

void playCue(const eng::Ref<eng::GameObject>& cue) {
  eng::requireComponent<eng::AudioSource>(*cue).play();
}

}  // namespace

void PlayArea::describe(eng::ClassInfo<PlayArea>& c) {
  // The steps passed to invoke() further down are given by these strings, so a renamed method
  // needs its entry here and its invoke() call changed together.
  c.name("PlayArea")
      .call("removeMissionOut", &PlayArea::removeMissionOut)
      .call("PauseClick", &PlayArea::PauseClick)
      .call("PauseIn", &PlayArea::PauseIn)
      .call("PauseOut", &PlayArea::PauseOut)
      .call("TimeOff", &PlayArea::TimeOff)
      .call("RetryLevel", &PlayArea::RetryLevel)
      .call("HomePage", &PlayArea::HomePage)
      .call("MoreGamesShow", &PlayArea::MoreGamesShow)
      .call("LevelCompleteIn", &PlayArea::LevelCompleteIn)
      .call("LevelUpPopup", &PlayArea::LevelUpPopup)
      .call("CheckUnLocks", &PlayArea::CheckUnLocks)
      .call("MissionCompleteIn", &PlayArea::MissionCompleteIn)
      .call("MissionUpPopup", &PlayArea::MissionUpPopup)
      .call("levelConpleteAdd", &PlayArea::levelConpleteAdd)
      .call("CloseMissionCompletpage", &PlayArea::CloseMissionCompletpage)
      .call("TimesUpIn", &PlayArea::TimesUpIn)
      .call("LevelFailIn", &PlayArea::LevelFailIn)
      .call("makeFailForce", &PlayArea::makeFailForce)
      .call("CloseTimePop", &PlayArea::CloseTimePop)
      .call("LevelFailPopUp", &PlayArea::LevelFailPopUp)
      .call("levelFailAdd", &PlayArea::levelFailAdd)
      .needs("Text_TargetCount", &PlayArea::Text_TargetCount)
      .needs("Text_TargetDone", &PlayArea::Text_TargetDone)
      .field("Is_GameStarted", &PlayArea::Is_GameStarted)
      .field("gameMode", &PlayArea::gameMode)
      .field("Sound_Blast1", &PlayArea::Sound_Blast1)
      .field("Sound_Blast2", &PlayArea::Sound_Blast2)
      .field("Sound_Human", &PlayArea::Sound_Human)
      .field("Sound_Button", &PlayArea::Sound_Button)
      .needs("PopUpLevelFail", &PlayArea::PopUpLevelFail)
      .needs("PopUpLevel2Fail", &PlayArea::PopUpLevel2Fail)
      .needs("LevelCompletePage", &PlayArea::LevelCompletePage)
      .needs("LevelFailPage", &PlayArea::LevelFailPage)
      .needs("PausePage", &PlayArea::PausePage)
      .field("MissionCompletePage", &PlayArea::MissionCompletePage)
      .needs("Failmsg_txt", &PlayArea::Failmsg_txt)
      .staticField("IsIn_missionComplete", &IsIn_missionComplete)
      .staticField("FailMsg", &FailMsg)
      .instance("mYScript", &mYScript);
}

void PlayArea::onCreate() {
  mYScript = *this;
}

void PlayArea::onFirstFrame() {
  // The flag is static rather than part of this object, so it is cleared here instead of counting
  // on its initial value.
  IsIn_missionComplete = false;
  gameMode = static_cast<float>(eng::prefs().getInt(MyGameprefs::GameMode));
  if (gameMode == 1) {
    Text_TargetCount->setText("");
    Text_TargetDone->setText("");
  }
}

bool PlayArea::inCity() const {
  return level::inCity(world());
}

void PlayArea::makeDinoIdle() const {
  if (inCity()) {
    DinoController::myScript->MakeIdle();
  } else {
    DinoCtrl_F::myScript->MakeIdle();
  }
}

void PlayArea::removeMissionOut() {
  Is_GameStarted = true;
  // Only the city has a CityTaskScript to fold away; in the forest, closing the briefing just
  // raises the start flag.
  if (inCity()) eng::requireComponent<CityTaskScript>(*MissionsTask).TaskOut();
}

void PlayArea::PauseClick() {
  Sound_Button->play();
  PauseIn();
  eng::timeOf(world()).setScale(0);
}

void PlayArea::PauseIn() {
  PausePage->setActive(true);
}

void PlayArea::PauseOut() {
  eng::timeOf(world()).setScale(1);
  Sound_Button->play();
  PausePage->setActive(false);
}

void PlayArea::TimeOff() {
  eng::timeOf(world()).setScale(0);
}

void PlayArea::RetryLevel() {
  Sound_Button->play();
  eng::timeOf(world()).setScale(1);
  // The target is written before the Loading scene is requested; the active scene's own name makes
  // this a restart of the same scene.
  Loading_Kem::levelName = eng::activeSceneName(world());
  eng::loadScene(world(), "Loading");
}

void PlayArea::HomePage() {
  eng::timeOf(world()).setScale(1);
  Sound_Button->play();
  MenuScript::ComingForLevels = true;
  Loading_Kem::levelName = "Menu";
  eng::loadScene(world(), "Loading");
}

void PlayArea::MoreGamesShow() {}

void PlayArea::LevelCompleteIn() {
  eng::logInfo("Level score " + std::to_string(eng::prefs().getInt(MyGameprefs::LevelScore)));
  playCue(Sound_LevelComp);
  makeDinoIdle();
  // The completion flag stays set during this delay; LevelUpPopup is what clears it.
  invoke("LevelUpPopup", 2);
}

void PlayArea::LevelUpPopup() {
  playCue(Sound_LevelComp2);
  level::clearLevelComplete(world());
  // Showing this page pays the reward, so this step must run just once per completion.
  LevelCompletePage->setActive(true);
  CheckUnLocks();
}

// The value stored comes from the store's current level, not from the tracker. The city opens
// the next level only when the highest open one was completed; the forest whenever the completed
// level is open, so replaying an early forest level can lower the highest open one.
void PlayArea::CheckUnLocks() {
  eng::Prefs& store = eng::prefs();
  if (inCity()) {
    const int completed = CityTaskScript::myScript->CurrentLevel;
    // With levels up to 4 open, completing 4 while Current1Level is 4 stores 5; replaying 2 fails
    // the test and leaves 4. Completing 15, the last city level, stores 16, so the value can run
    // one past the level table.
    if (completed == store.getInt(MyGameprefs::UnLckLevels1)) {
      store.setInt(MyGameprefs::UnLckLevels1,
                   eng::saturatedAdd(store.getInt(MyGameprefs::Current1Level), 1));
    }
    return;
  }
  const int completed = ForestTaskScript::myScript->CurrentLevel;
  if (completed <= store.getInt(MyGameprefs::UnLckLevels2)) {
    store.setInt(MyGameprefs::UnLckLevels2,
                 eng::saturatedAdd(store.getInt(MyGameprefs::Current2Level), 1));
  }
}

void PlayArea::MissionCompleteIn() {
  playCue(Sound_LevelComp);
  if (inCity()) DinoController::myScript->MakeIdle();
  invoke("MissionUpPopup", 1);
}

void PlayArea::MissionUpPopup() {
  playCue(Sound_LevelComp2);
  // This clears the city's static flag without asking which scene is loaded; the forest's own flag
  // is not touched.
  DinoCollider::Is_LeveComplete = false;
  MissionCompletePage->setActive(true);
  invoke("levelConpleteAdd", 0.1f);
}

void PlayArea::levelConpleteAdd() {}

void PlayArea::CloseMissionCompletpage() {
  Sound_Button->play();
  // This class lowers the flag here and on the first frame but never raises it; until it is
  // lowered, opponents go on holding their fire.
  IsIn_missionComplete = false;
  MissionCompletePage->setActive(false);
}

void PlayArea::TimesUpIn() {
  playCue(Sound_TimeUp);
}

// FailMsg has to be set before this call, because its text is copied into the popup here and later
// changes to it do not show.
void PlayArea::LevelFailIn() {
  playCue(Sound_LevelFail);
  makeDinoIdle();
  // The shared parent is switched on first, since neither popup can be seen while it is inactive.
  // LevelFailPopUp switches it off again, which hides whichever popup was up.
  eng::requireParent(*PopUpLevelFail).setActive(true);
  // Only the exact text "false" selects the first popup; any other stored text selects the second.
  // The two calls below use opposite values, so one popup is active at a time.
  const bool firstPopup = eng::prefs().getString("FreeResume") == "false";
  PopUpLevelFail->setActive(firstPopup);
  PopUpLevel2Fail->setActive(!firstPopup);
  Failmsg_txt->setText(FailMsg);
}

// Flags before and after the popup: with the latch set the timer reports no time-up later.
void PlayArea::makeFailForce() {
  FailMsg = "You're Dead";
  GameTimerHandler& timer = *GameTimerHandler::myScript;
  timer.Is_LevelFail = true;
  LevelFailIn();
  timer.Is_LevelFail = true;
  timer.Is_Temp1 = true;
}

void PlayArea::CloseTimePop() {
  Sound_Button->play();
  // The popup stays on screen for this delay, as its layer is only hidden in LevelFailPopUp, just
  // before the level-failed page appears.
  invoke("LevelFailPopUp", 1);
}

void PlayArea::LevelFailPopUp() {
  playCue(Sound_LevelFail2);
  eng::requireParent(*PopUpLevelFail).setActive(false);
  LevelFailPage->setActive(true);
  invoke("levelFailAdd", 0.5f);
}

void PlayArea::levelFailAdd() {}
