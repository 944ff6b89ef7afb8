#pragma once
// The level's pages, each built hidden under `layer` with its buttons named as their handlers
// test them; level_screens.cpp binds the buttons and hands the pages to the behaviours.

#include <array>

namespace eng {
class GameObject;
class World;
namespace ui {
class Text;
}
}  // namespace eng

namespace content {

struct BriefingPage {
  eng::GameObject* root = nullptr;  // carries LevelMissionpage
  eng::GameObject* card = nullptr;
  eng::ui::Text* time = nullptr;
  std::array<eng::GameObject*, 4> rows{};  // icon image, mission line on child 0
  eng::GameObject* continueButton = nullptr;
};
BriefingPage buildBriefingPage(eng::World& world, eng::GameObject& layer);

eng::GameObject& buildHelpPage(eng::World& world, eng::GameObject& layer);
eng::GameObject& buildPausePage(eng::World& world, eng::GameObject& layer);

struct LegendMapPage {
  eng::GameObject* root = nullptr;
  eng::GameObject* mapArea = nullptr;  // the minimap cameras draw here
};
LegendMapPage buildLegendMapPage(eng::World& world, eng::GameObject& layer);

struct FailPopups {
  eng::GameObject* layer = nullptr;   // the popups' shared parent
  eng::GameObject* first = nullptr;   // PopUpLevelFail: "FreeResume" is "false"
  eng::GameObject* second = nullptr;  // PopUpLevel2Fail: every other case
  eng::ui::Text* message = nullptr;
};
FailPopups buildFailPopups(eng::World& world, eng::GameObject& layer);

struct ResultPage {
  eng::GameObject* root = nullptr;
  eng::GameObject* card = nullptr;
  std::array<eng::GameObject*, 4> parts{};  // what the entrance moves
  eng::ui::Text* levelPart = nullptr;       // complete page only
  eng::ui::Text* scorePart = nullptr;
  eng::ui::Text* reward = nullptr;
  eng::ui::Text* wallet = nullptr;
};
ResultPage buildLevelCompletePage(eng::World& world, eng::GameObject& layer);
ResultPage buildLevelFailedPage(eng::World& world, eng::GameObject& layer);
eng::GameObject& buildMissionCompletePage(eng::World& world, eng::GameObject& layer);

}  // namespace content
