/*
 * Lays out the forest's on-screen display and returns pointers to the texts and the button that
 * have to be reached later. buildForestHud creates the root and passes it to one helper per
 * widget, which places its panel in fractions of its parent, with y counted upwards. Input leaves
 * by two routes: the stick feeds named axes, and the jump button presses a virtual button.
 */
#include "content/forest/forest_hud.h"

#include <string>

#include "content/level_ui/page_kit.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {

using namespace pages;
namespace c = pages::colours;

namespace {

constexpr eng::vec4 kPanel{0.04f, 0.09f, 0.06f, 0.72f};
constexpr eng::vec4 kLeafGreen{0.30f, 0.62f, 0.25f, 1};

// The panel is centred at the top: 0.415 and 0.585 lie equally far from 0.5. Widen it on both
// sides alike, and mind the pause button, which starts at 0.595.
eng::ui::Text& timerPanel(eng::World& world, eng::GameObject& hud) {
  eng::GameObject& panel =
      addPanel(world, &hud, "TimerPanel", {{0.415f, 0.895f}, {0.585f, 0.975f}}, kPanel, 24);
  addPanel(world, &panel, "TimerShine", {{0.05f, 0.55f}, {0.95f, 0.9f}}, {1, 1, 1, 0.08f}, 14);
  return textOf(addText(world, &panel, "TimerTxt", "00 : 00", {},
                        {.size = 46, .colour = c::kText, .bold = true}));
}

eng::ui::Text& scorePanel(eng::World& world, eng::GameObject& hud) {
  eng::GameObject& panel =
      addPanel(world, &hud, "ScorePanel", {{0.79f, 0.895f}, {0.985f, 0.975f}}, kPanel, 22);
  leftText(world, panel, "ScoreLabel", "SCORE", {{0.07f, 0}, {0.5f, 1}},
           {.size = 24, .colour = c::kSoftText, .bold = true});
  eng::ui::Text& score =
      textOf(addText(world, &panel, "Text_ScoreInGame", "0", {{0.42f, 0}, {0.93f, 1}},
                     {.size = 34, .colour = c::kGold, .bold = true}));
  // Right alignment keeps the last digit in place while the number grows to the left, towards the
  // label.
  score.setAlignment(eng::HAlign::Right, eng::VAlign::Middle);
  return score;
}

// The target line and, under it, one row per hunted kind.
void targetPanel(eng::World& world, eng::GameObject& hud, ForestHud& made) {
  eng::GameObject& panel =
      addPanel(world, &hud, "TargetPanel", {{0.79f, 0.52f}, {0.985f, 0.88f}}, kPanel, 22);
  made.targetLine =
      &textOf(addText(world, &panel, "Text_TargetCount", "", {{0.06f, 0.74f}, {0.94f, 0.98f}},
                      {.size = 26, .colour = c::kText, .bold = true}));
  // Fills the slots that rows already has and adds none. Each row is 0.13 high with a gap of 0.01:
  // row 0 spans 0.59 to 0.72 and row 4 spans 0.03 to 0.16. A sixth row would run below the panel's
  // bottom edge.
  for (std::size_t i = 0; i < made.rows.size(); ++i) {
    const float top = 0.72f - static_cast<float>(i) * 0.14f;
    made.rows[i] = &textOf(leftText(world, panel, "TargetRow" + std::to_string(i), "",
                                    {{0.08f, top - 0.13f}, {0.96f, top}},
                                    {.size = 21, .colour = c::kText, .bold = true}));
  }
  made.targetDone = &textOf(
      addText(world, &panel, "Text_TargetDone", "", {{0.06f, 0.0f}, {0.94f, 0.04f}}, {.size = 16}));
}

// The stick of the cross-platform layer, bottom left.
void moveStick(eng::World& world, eng::GameObject& hud) {
  eng::GameObject& stick = eng::createObject(world, "MoveStick", &hud.transform());
  eng::ui::element(stick).placeInFractions({0.03f, 0.06f}, {0.22f, 0.36f});
  auto& joystick = stick.addComponent<eng::Joystick>();
  // The axis names are the link to whatever reads the movement, so they must match the names used
  // there.
  joystick.horizontalAxis = "Horizontal";
  joystick.verticalAxis = "Vertical";
  joystick.crossPlatformAxes = true;
}

// Presses "Jump" while a finger or the mouse holds it.
void forestJumpButton(eng::World& world, eng::GameObject& hud) {
  eng::GameObject& button =
      addPanel(world, &hud, "JumpButton", {{0.86f, 0.08f}, {0.975f, 0.27f}}, kLeafGreen, 0);
  // Dereferenced without a check, so this relies on addPanel giving the panel an Image.
  auto& image = *button.getComponent<eng::ui::Image>();
  image.setShape(eng::UiShape::Circle);
  image.setColor({kLeafGreen.r, kLeafGreen.g, kLeafGreen.b, 0.85f});
  auto& press = button.addComponent<eng::ui::Button>();
  // Press and release have to stay paired, or "Jump" would remain held after the finger lifts. The
  // callbacks capture nothing and so do not depend on the display's lifetime.
  press.setOnPress([](eng::GameObject&) { eng::input().pressVirtualButton("Jump", true); });
  press.setOnRelease([](eng::GameObject&) { eng::input().pressVirtualButton("Jump", false); });
  addText(world, &button, "JumpLabel", "JUMP", {}, {.size = 30, .colour = c::kText, .bold = true});
}

}  // namespace

// The returned struct holds plain pointers to objects created in the world and does not own them;
// they must not be used once the display is destroyed.
ForestHud buildForestHud(eng::World& world, eng::GameObject& layer) {
  ForestHud made;
  eng::GameObject& hud = pageRoot(world, &layer, "ForestHud", true);
  made.root = &hud;
  made.timer = &timerPanel(world, hud);
  made.pause = &pillButton(world, hud, "PauseBtn", "II", {{0.595f, 0.897f}, {0.64f, 0.973f}},
                           c::kPurple, 30);
  made.score = &scorePanel(world, hud);
  targetPanel(world, hud, made);
  moveStick(world, hud);
  forestJumpButton(world, hud);
  return made;
}

}  // namespace content
