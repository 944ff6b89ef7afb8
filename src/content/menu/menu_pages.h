#pragma once
// The menu's pages and popups, each built hidden under the menu canvas (the main page shown)
// with its page behaviour, its buttons bound to the controller's dispatch and its references
// filled into the controller. Every button carries the name the dispatch tests.

#include <array>

class MenuScript;

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

struct MenuBuild {
  eng::World& world;
  eng::GameObject& canvas;
  MenuScript& menu;
};

void buildMainPage(const MenuBuild& build);
void buildLevelPage(const MenuBuild& build);
void buildDinoPage(const MenuBuild& build);
void buildStorePage(const MenuBuild& build);
void buildSettingsPage(const MenuBuild& build);
void buildRewardsPopup(const MenuBuild& build);
void buildNoCashPopup(const MenuBuild& build);
// Last, so it covers everything: fill 1 hides the screen.
void buildShutter(const MenuBuild& build);

}  // namespace content
