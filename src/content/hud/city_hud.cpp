#include "content/hud/city_hud.h"

#include <string>

#include "content/hud/hud_kit.h"
#include "content/hud/hud_layout.h"
#include "dino/dino_controller.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/text_u_ptween.h"
#include "menu/text_up.h"
#include "menu/text_up_rise.h"

namespace content {

using eng::vec2;
using eng::vec4;

namespace {

constexpr vec2 kCanvas{1280, 800};

eng::GameObject& panel(eng::World& world, eng::GameObject* parent, std::string name, vec2 anchor,
                       vec2 position, vec2 size) {
  return hud::anchoredAt(world, parent, std::move(name), anchor, position, size);
}

eng::ui::Image& image(eng::GameObject& object, vec4 color, eng::UiShape shape) {
  auto& img = object.addComponent<eng::ui::Image>();
  img.setColor(color);
  img.setShape(shape);
  img.setRaycastTarget(false);
  return img;
}

eng::ui::Text& text(eng::GameObject& object, std::string value, float size, eng::HAlign align) {
  auto& label = object.addComponent<eng::ui::Text>();
  label.setText(std::move(value));
  label.setFontSize(size);
  label.setBold(true);
  label.setAlignment(align, eng::VAlign::Middle);
  return label;
}

eng::ui::Image& healthBar(eng::World& world, eng::GameObject& canvas) {
  eng::GameObject& frame = hud::placeAt(world, &canvas, "HealthFrame", hud::kHealthBar);
  image(frame, {0.05f, 0.05f, 0.08f, 0.75f}, eng::UiShape::RoundedRectangle);
  eng::GameObject& fill = panel(world, &frame, "HealthObj_ui", {0, 0.5f}, {6, 0}, {328, 28});
  eng::ui::Image& bar = image(fill, {0.30f, 0.90f, 0.35f, 1}, eng::UiShape::RoundedRectangle);
  bar.setFilled(true);
  bar.setFillMethod(eng::FillMethod::Horizontal);
  bar.setFillOrigin(eng::FillOrigin::Left);
  bar.setFillAmount(1);
  text(panel(world, &frame, "HealthLabel", {0.5f, 0.5f}, {0, 0}, {320, 36}), "HEALTH", 20,
       eng::HAlign::Center);
  return bar;
}

eng::ui::Text& scoreText(eng::World& world, eng::GameObject& canvas) {
  eng::GameObject& back = hud::placeAt(world, &canvas, "ScorePanel", hud::kScorePlate);
  image(back, {0.05f, 0.05f, 0.08f, 0.6f}, eng::UiShape::RoundedRectangle);
  eng::ui::Text& score =
      text(panel(world, &back, "Text_ScoreInGame", {0.5f, 0.5f}, {0, 0}, {280, 48}), "Damage   0",
           30, eng::HAlign::Center);
  score.setColor({1.0f, 0.86f, 0.25f, 1});
  return score;
}

// Under the score, on a plate of its own: "Target" over the count, both from the same left edge
// (the line is written as "Target   ", a line break, then done " / " total).
eng::ui::Text& targetLine(eng::World& world, eng::GameObject& canvas) {
  eng::GameObject& back = hud::placeAt(world, &canvas, "TargetPlate", hud::kTargetPlate);
  image(back, {0.05f, 0.05f, 0.08f, 0.6f}, eng::UiShape::RoundedRectangle);
  eng::ui::Text& line = text(panel(world, &back, "Text_TargetCount", {0, 0.5f}, {18, 0}, {140, 64}),
                             "", 23, eng::HAlign::Left);
  line.setColor({1, 1, 1, 0.95f});
  return line;
}

void movementStick(eng::World& world, eng::GameObject& canvas) {
  eng::GameObject& stick = hud::placeAt(world, &canvas, "MoveJoystick", hud::kMoveStick);
  auto& joystick = stick.addComponent<eng::Joystick>();
  joystick.horizontalAxis = "Horizontal";
  joystick.verticalAxis = "Vertical";
  joystick.isCameraControl = true;  // a lone finger walking the dinosaur does not aim
}

eng::GameObject& jumpButton(eng::World& world, eng::GameObject& canvas) {
  // Over the camera stick in the corner.
  eng::GameObject& button = hud::placeAt(world, &canvas, "JumpButton", hud::kJumpButton);
  eng::ui::Image& img = image(button, {0.95f, 0.55f, 0.15f, 0.85f}, eng::UiShape::Circle);
  img.setRaycastTarget(true);
  button.addComponent<eng::ui::Button>();
  text(panel(world, &button, "JumpLabel", {0.5f, 0.5f}, {0, 0}, {130, 60}), "JUMP", 28,
       eng::HAlign::Center);
  return button;
}

// A marker template: a hidden text under the fraction space. `flight` 1 or 2 flies it to one of
// the two corners; 0 leaves it where the hit was, for TextUpRise to lift and fade.
eng::GameObject& marker(eng::World& world, eng::GameObject& space, std::string name,
                        std::string label, vec4 color, int flight) {
  eng::GameObject& object = eng::createObject(world, std::move(name), &space.transform());
  object.setActive(false);
  eng::ui::Element& element = eng::ui::element(object);
  element.setAnchor({0, 0});
  element.setPivot({0.5f, 0.5f});
  element.setSize({220, 60});
  // Undo the fraction space's scale so the text keeps its canvas size.
  object.transform().setLocalScale({1 / kCanvas.x, 1 / kCanvas.y, 1});
  object.transform().setLocalPosition({0.5f, 0.5f, 0});
  eng::ui::Text& value = text(object, std::move(label), 44, eng::HAlign::Center);
  value.setColor(color);
  auto& tween = object.addComponent<TextUPtween>();
  tween.Is_Pos1 = flight == 1;
  tween.Is_Pos2 = flight == 2;
  if (flight == 0) object.addComponent<TextUpRise>();
  return object;
}

}  // namespace

CityHud buildCityHud(eng::World& world) {
  CityHud hud;
  eng::GameObject& canvas = panel(world, nullptr, "HudCanvas", {0, 0}, {0, 0}, kCanvas);
  eng::ui::element(canvas).placeInFractions({0, 0}, {1, 1});
  hud.canvas = &canvas;
  hud.health = &healthBar(world, canvas);
  hud.score = &scoreText(world, canvas);
  hud.targets = &targetLine(world, canvas);
  hud.help = &text(panel(world, &canvas, "MyHelpText", {0, 1}, {24, -72}, {520, 30}), "", 16,
                   eng::HAlign::Left);
  hud.help->setColor({1, 1, 1, 0.6f});
  // The dinosaur keeps writing its turning numbers here; they are for developers, not drawn.
  hud.help->gameObject().setActive(false);
  movementStick(world, canvas);
  hud.jumpButton = &jumpButton(world, canvas);
  return hud;
}

// The button jumps as it goes down, by finger or mouse, and only where it is pressed: a finger
// held on the stick or anywhere else never jumps.
void bindJumpButton(const CityHud& hud, DinoController& dino) {
  hud.jumpButton->getComponent<eng::ui::Button>()->setOnPress(
      [target = eng::Ref<DinoController>(dino)](eng::GameObject&) { target->JumpFromButton(); });
}

eng::GameObject& buildScorePopups(eng::World& world) {
  eng::GameObject& space = panel(world, nullptr, "ScorePopups", {0, 0}, {0, 0}, {1, 1});
  space.transform().setLocalScale({kCanvas.x, kCanvas.y, 1});
  eng::GameObject& popups = eng::createObject(world, "Text_Up");
  auto& up = popups.addComponent<Text_Up>();
  up.MainText = marker(world, space, "MainText", "SMASH!", {1.0f, 0.45f, 0.2f, 1}, 2);
  // The score pop-up shows the points and rises from the hit, clear of the HUD.
  up.MainText2 = marker(world, space, "MainText2", "+0", {1.0f, 0.9f, 0.3f, 1}, 0);
  return popups;
}

}  // namespace content
