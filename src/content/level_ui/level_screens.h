#pragma once
// Everything that makes the city scene a mission: the level HUD (timer, mission rows and their
// sliding panel, pause, minimap, camera and zoom buttons), the in-level pages (briefing, help,
// pause, legend map, failure popups, level complete and failed, mission complete), the minimap
// camera rig, the outcome cues, and the level behaviours wired to them: the level controller on
// the main camera, the help popup, the briefing and result pages, and the timer, mission and
// screen controller that the level controller object already carries.

namespace eng {
class GameObject;
class World;
namespace ui {
class Text;
}
}  // namespace eng

namespace content {

struct LevelScreenLinks {
  eng::GameObject* controller = nullptr;  // CityTaskScript, GameTimerHandler and PlayArea
  eng::GameObject* hudCanvas = nullptr;
  eng::ui::Text* targetLine = nullptr;  // the HUD's Text_TargetCount
  eng::GameObject* camera = nullptr;    // the main camera
  eng::GameObject* dino = nullptr;      // the player dinosaur's root
};

struct LevelScreens {
  eng::GameObject* layer = nullptr;  // the root of every page
  eng::GameObject* briefing = nullptr;
  eng::GameObject* help = nullptr;
  eng::GameObject* pause = nullptr;
  eng::GameObject* legendMap = nullptr;
  eng::GameObject* popups = nullptr;
  eng::GameObject* complete = nullptr;
  eng::GameObject* failed = nullptr;
  eng::GameObject* missionComplete = nullptr;
  eng::GameObject* minimapCamera = nullptr;
};

// The scene's objects named in `links` must exist; pages are built hidden.
LevelScreens buildLevelScreens(eng::World& world, const LevelScreenLinks& links);

}  // namespace content
