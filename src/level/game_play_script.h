#pragma once
// The level controller of the city scene. On its first frame it starts the level (mission mode:
// the briefing and the target assignment; arcade mode: a 600 s countdown that runs at once), and
// one second later it fills the HUD mission rows. It answers the in-level buttons that are not
// page buttons of the in-level screens: pause, retry, home, the camera view, the minimap (small
// corner view or the full-screen legend map, which pauses the game), the mission panel slide
// and the zoom.
//
// Lives on the main camera: the zoom changes this object's camera.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

namespace eng {
class Camera;
namespace ui {
class Image;
}
}  // namespace eng

class GamePlayScript : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> TaskObj;          // carries the level's CityTaskScript
  eng::Ref<eng::GameObject> NewPrelevelTask;  // the mission briefing page
  bool MissionsOped = false;                  // the HUD mission panel is slid open
  // The HUD mission rows: the icon image, with the mission line on its second child.
  std::vector<eng::Ref<eng::ui::Image>> MissionsObj_ui;
  eng::Ref<eng::Behaviour> CamScriptObj;  // the follow camera's controller: "BtnClick" by name
  eng::Ref<eng::GameObject> LegendMapObj;
  eng::Ref<eng::GameObject> MinmapCam;    // a camera, a child camera and FollowDinoCam
  eng::Ref<eng::GameObject> RefMiniMap1;  // its layer mask is the legend map's
  eng::Ref<eng::GameObject> RefMiniMap2;  // its layer mask is the small view's
  eng::Ref<eng::GameObject> DinoArrow;    // the dinosaur's marker on the map
  eng::Ref<eng::Camera> pointerCam;

  static inline eng::Static<eng::Ref<GamePlayScript>> mee;
  static inline eng::Static<bool> IsZoomed{false};
  static inline eng::Static<bool> dragBegin{false};  // a drag on the legend map is under way

  static void describe(eng::ClassInfo<GamePlayScript>& c);

  void onFirstFrame() override;

  void SetMissionData();
  void ArcadeMode();
  void MissonMode();
  void ButtonClicks(eng::GameObject& button);
  void Mission_btn(eng::GameObject& panel);
  void ZoomInOut();
  void StopDrag();

 private:
  void smallMapView();
  void fullMapView();
};
