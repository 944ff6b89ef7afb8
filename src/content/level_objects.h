#pragma once
// The level's controller object in a city scene: mission data, the timer's outcome latch and
// the in-level screen controller with the cues that hits play. Their pages come with the level
// flow; here they get the sounds and the HUD target line.

namespace eng {
class GameObject;
class World;
namespace ui {
class Text;
}
}  // namespace eng

namespace content {

eng::GameObject& buildCityLevelController(eng::World& world, eng::ui::Text* targetLine);

}  // namespace content
