#pragma once
// The dinosaur's HUD in the city: health bar, score, help line, target line, the movement stick,
// the jump button and the score pop-up templates. The level-play pages (briefing, mission rows,
// timer, pause, results) are laid out later; the top centre and the screen's middle stay free
// for them.

namespace eng {
class GameObject;
class World;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

class DinoController;

namespace content {

struct CityHud {
  eng::GameObject* canvas = nullptr;
  eng::ui::Image* health = nullptr;  // HealthObj_ui: filled, DinoHealth / DinoMainHealth
  eng::ui::Text* score = nullptr;    // Text_ScoreInGame: "Damage   0"
  eng::ui::Text* help = nullptr;     // MyHelpText
  eng::ui::Text* targets = nullptr;  // Text_TargetCount of the in-level screens
  eng::GameObject* jumpButton = nullptr;
};

CityHud buildCityHud(eng::World& world);

// The jump button calls the dinosaur's JumpFromButton when pressed.
void bindJumpButton(const CityHud& hud, DinoController& dino);

// The Text_Up object with its two marker templates (hidden), laid out in screen fractions.
eng::GameObject& buildScorePopups(eng::World& world);

}  // namespace content
