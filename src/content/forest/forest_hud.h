#pragma once
// The forest HUD: the timer with the pause button beside it, the score as a plain number, the
// target line with a row per hunted kind, and the touch controls of the cross-platform layer (a
// stick on its "Horizontal"/"Vertical" axes and a button that presses "Jump").

#include <array>

namespace eng {
class GameObject;
class World;
namespace ui {
class Text;
}
}  // namespace eng

namespace content {

struct ForestHud {
  eng::GameObject* root = nullptr;
  eng::ui::Text* timer = nullptr;
  eng::GameObject* pause = nullptr;
  eng::ui::Text* score = nullptr;
  eng::ui::Text* targetLine = nullptr;
  eng::ui::Text* targetDone = nullptr;  // blanked in arcade mode
  std::array<eng::ui::Text*, 5> rows{};
};

ForestHud buildForestHud(eng::World& world, eng::GameObject& layer);

}  // namespace content
