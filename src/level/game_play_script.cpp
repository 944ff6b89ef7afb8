/*
 * Starts a city level in the mode the preferences hold, answers its buttons by object name and
 * switches the map camera between two views. In mission mode the briefing is shown before the
 * targets are assigned, and a second later the HUD rows copy its lines and icons. The two map
 * views set the same properties, so each replaces the other, and the time scale of 0 set for the
 * legend map lasts until a handler puts it back to 1.
 */
#include "level/game_play_script.h"

#include "ads/ad_manager.h"
#include "camera/follow_dino_cam.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/required.h"
#include "engine/core/transform.h"
#include "engine/core/world_handle.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/settings/current_prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/city_task_script.h"
#include "level/game_timer_handler.h"
#include "level/level_missionpage.h"
#include "level/play_area.h"
#include "menu/menu_script.h"
#include "state/my_gameprefs.h"

namespace {

constexpr float kArcadeTime = 600;
constexpr float kPanelClosedY = 18;
constexpr float kPanelOpenY = 150;
constexpr float kSmallMapSize = 80;
constexpr float kFullMapSize = 300;
constexpr eng::vec3 kMapCameraOffset{0, 800, 0};
constexpr eng::vec3 kLookStraightDown{90, 0, 0};

eng::Camera& cameraOf(const eng::GameObject& object) {
  return eng::requireComponent<eng::Camera>(object);
}

}  // namespace

void GamePlayScript::describe(eng::ClassInfo<GamePlayScript>& c) {
  c.name("GamePlayScript")
      .call("SetMissionData", &GamePlayScript::SetMissionData)
      .call("ArcadeMode", &GamePlayScript::ArcadeMode)
      .call("MissonMode", &GamePlayScript::MissonMode)
      .call("ButtonClicks", &GamePlayScript::ButtonClicks)
      .call("Mission_btn", &GamePlayScript::Mission_btn)
      .call("ZoomInOut", &GamePlayScript::ZoomInOut)
      .call("StopDrag", &GamePlayScript::StopDrag)
      .needs("TaskObj", &GamePlayScript::TaskObj)
      .needs("NewPrelevelTask", &GamePlayScript::NewPrelevelTask)
      .field("MissionsOped", &GamePlayScript::MissionsOped)
      .needs("MissionsObj_ui", &GamePlayScript::MissionsObj_ui)
      .field("CamScriptObj", &GamePlayScript::CamScriptObj)
      .needs("LegendMapObj", &GamePlayScript::LegendMapObj)
      .needs("MinmapCam", &GamePlayScript::MinmapCam)
      .needs("DinoArrow", &GamePlayScript::DinoArrow)
      .needs("RefMiniMap1", &GamePlayScript::RefMiniMap1)
      .needs("RefMiniMap2", &GamePlayScript::RefMiniMap2)
      .needs("pointerCam", &GamePlayScript::pointerCam)
      .staticField("IsZoomed", &IsZoomed)
      .staticField("dragBegin", &dragBegin)
      .instance("mee", &mee);
}

void GamePlayScript::onFirstFrame() {
  mee = *this;
  // The static outlives the scene: without this reset, a level left zoomed in would make the next
  // level's first ZoomInOut pick 60 instead of 40.
  IsZoomed = false;
  if (eng::prefs().getInt(MyGameprefs::GameMode) == 1) {
    ArcadeMode();
  } else {
    MissonMode();
  }
  // A level started straight from the command line has no ad controller: no banner then.
  if (AdManager* ads = AdManager::_Instance.get()) ads->ShowBannerAd();
  // Delayed so that the briefing has its lines and icons ready for the rows to copy; the call goes
  // by the name registered in describe().
  invoke("SetMissionData", 1);
}

void GamePlayScript::ArcadeMode() {
  eng::logInfo("Game In Arcade Mode");
  GameTimerHandler::myScript->mf_LevelCompleteTimer = kArcadeTime;
  PlayArea::mYScript->Is_GameStarted = true;
}

void GamePlayScript::MissonMode() {
  eng::logInfo("Game In Misson Mode");
  const bool city = eng::activeSceneName(world()) == MenuScript::MainGameScene;
  // Outside the city scene, or with another theme, TaskObj is not asked for a CityTaskScript,
  // which requireComponent would insist on.
  if (!city || eng::prefs().getInt(MyGameprefs::GameTheme) != 1) return;
  // The page publishes itself when shown, and the assignment writes into it.
  NewPrelevelTask->setActive(true);
  eng::requireComponent<CityTaskScript>(*TaskObj).TaskIn();
}

void GamePlayScript::SetMissionData() {
  for (std::size_t row = 0; row < 4; ++row) {
    eng::ui::Image& rowImage = *MissionsObj_ui.at(row);
    const std::string& line = MenuScript::TaskTextt[row];
    eng::requireComponent<eng::ui::Text>(eng::requireChild(rowImage.gameObject(), 1)).setText(line);
    // An empty line means no mission: with two lines, rows 0 and 1 stay while rows 2 and 3 are
    // removed for good, so the rows are filled once per scene.
    if (line.empty()) {
      eng::destroy(world(), rowImage.gameObject());
    } else {
      rowImage.setSprite(LevelMissionpage::mee->MyLevelMissionSprite.at(row));
    }
  }
}

// Whole names are compared, so "closeBtnPause" does not also match "closeBtn", and at most one
// block runs. Closing hides the button's direct parent, so a close button must sit right under its
// panel.
void GamePlayScript::ButtonClicks(eng::GameObject& button) {
  const std::string& name = button.name();
  if (name == "closeBtn") eng::requireParent(button).setActive(false);
  if (name == "HelpcloseBtn") {
    NewPrelevelTask->setActive(true);
    eng::requireParent(button).setActive(false);
  }
  if (name == "PauseBtn") PlayArea::mYScript->PauseClick();
  if (name == "closeBtnPause") {
    eng::timeOf(world()).setScale(1);
    eng::requireParent(button).setActive(false);
    smallMapView();
  }
  if (name == "retryLevel") {
    eng::timeOf(world()).setScale(1);
    // A retry counts as a failure: the flag goes up before the popup, and a failed level can no
    // longer complete.
    GameTimerHandler::myScript->Is_LevelFail = true;
    eng::requireParent(button).setActive(false);
    PlayArea::mYScript->LevelFailPopUp();
  }
  if (name == "Home_btn") {
    eng::requireParent(button).setActive(false);
    PlayArea::mYScript->HomePage();
  }
  if (name == "Moregames_btn") PlayArea::mYScript->MoreGamesShow();
  if (name == "cameraBtn") CamScriptObj->gameObject().sendMessage("BtnClick");
  if (name == "miniMap_btn") {
    eng::timeOf(world()).setScale(0);
    LegendMapObj->setActive(true);
    fullMapView();
  }
  if (name == "legendMap_btn") {
    const eng::vec2 at = eng::input().pointerPosition();
    eng::logInfo("drag " + std::to_string(at.x) + ", " + std::to_string(at.y));
    dragBegin = true;
  }
}

void GamePlayScript::smallMapView() {
  eng::GameObject& map = *MinmapCam;
  cameraOf(map).setOrthographicSize(kSmallMapSize);
  cameraOf(eng::requireChild(map, 0)).setOrthographicSize(kSmallMapSize);
  cameraOf(map).setCullingMask(cameraOf(*RefMiniMap2).cullingMask());
  DinoArrow->transform().setLocalScale(eng::vec3(1));
  map.transform().setLocalPosition(kMapCameraOffset);
  // Under the followed object's parent the camera rides along, 800 units above it.
  eng::GameObject& target = *eng::requireComponent<FollowDinoCam>(map).Target;
  // The target's parent rather than the target itself, so the target's own local rotation does not
  // turn the map.
  map.transform().setParent(target.transform().parent());
  // setParent keeps the world position, so the offset has to be set again relative to the new
  // parent.
  map.transform().setLocalPosition(kMapCameraOffset);
  map.transform().setLocalEulerAngles(kLookStraightDown);
}

// This view spans 300 / 80 = 3.75 times the height of the small one while the arrow grows 3 times,
// so the marker takes up 0.8 of its former share of the view.
void GamePlayScript::fullMapView() {
  eng::GameObject& map = *MinmapCam;
  cameraOf(map).setOrthographicSize(kFullMapSize);
  cameraOf(eng::requireChild(map, 0)).setOrthographicSize(kFullMapSize);
  cameraOf(map).setCullingMask(cameraOf(*RefMiniMap1).cullingMask());
  DinoArrow->transform().setLocalScale(eng::vec3(3));
  map.transform().setParent(nullptr);  // stays where it is in the world
  // World angles, because the detached camera would otherwise keep the heading of its former
  // parent.
  map.transform().setEulerAngles(kLookStraightDown);
}

void GamePlayScript::Mission_btn(eng::GameObject& panel) {
  MissionsOped = !MissionsOped;
  const float height = MissionsOped ? kPanelOpenY : kPanelClosedY;
  eng::tween::moveTo(panel,
                     eng::tween::Options().set("y", height).set("time", 0.5f).set("islocal", true));
}

void GamePlayScript::ZoomInOut() {
  IsZoomed = !IsZoomed;
  const float fieldOfView = IsZoomed ? 40 : 60;
  // Going from 60 to 40 degrees magnifies by tan 30 / tan 20, about 1.6; pointerCam takes the same
  // angle so that both cameras draw at one scale.
  eng::requireComponent<eng::Camera>(gameObject()).setFieldOfView(fieldOfView);
  pointerCam->setFieldOfView(fieldOfView);
}

void GamePlayScript::StopDrag() {
  dragBegin = false;
}
