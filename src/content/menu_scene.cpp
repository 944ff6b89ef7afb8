// The menu scene. Until the menu's pages arrive it holds the title and one way into the game:
// a button that starts the highest open city level the way the menu will.

#include <algorithm>
#include <string>

#include "content/main_camera.h"
#include "content/scene_builders.h"
#include "content/ui_kit.h"
#include "engine/core/world.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/button.h"
#include "menu/menu_script.h"
#include "state/loading_kem.h"
#include "state/my_gameprefs.h"

namespace content {
namespace {

constexpr int kCityLevels = 15;

int levelToStart() {
  const int open = eng::prefs().getInt(MyGameprefs::UnLckLevels1);
  return std::clamp(open, 1, kCityLevels);
}

// Stores the level and theme, hands the city scene to the loading scene and goes there.
void startLevel(int level) {
  eng::prefs().setInt(MyGameprefs::Current1Level, level);
  eng::prefs().setInt(MyGameprefs::GameTheme, 1);
  Loading_Kem::levelName = MenuScript::MainGameScene;
  eng::world().loadScene("Loading");
}

}  // namespace

void buildMenu(eng::World& world) {
  addMainCamera(world, {0, 12, -40}, {10, 0, 0});
  eng::GameObject& page = addPanel(world, nullptr, "Menupage", {}, {0.10f, 0.16f, 0.26f, 0.55f});
  addText(world, &page, "Title", "STOMP CITY", {{0, 0.62f}, {1, 0.82f}},
          {.size = 100, .colour = {1, 0.86f, 0.25f, 1}, .bold = true});
  const int level = levelToStart();
  eng::GameObject& play = addButton(world, &page, "PlayBtn", "PLAY LEVEL " + std::to_string(level),
                                    {{0.36f, 0.34f}, {0.64f, 0.46f}}, {0.22f, 0.72f, 0.30f, 1});
  play.getComponent<eng::ui::Button>()->setOnClick(
      [level](eng::GameObject&) { startLevel(level); });
}

}  // namespace content
