#pragma once
// Small builders for the screens' UI: panels, texts and buttons placed in screen fractions.

#include <string>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng
namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace content {

struct Fractions {
  eng::vec2 min{0};
  eng::vec2 max{1};
};

// Where the ad banner shows while one is loaded: a strip along the bottom centre of the screen.
// Nothing a player must press or read is laid out under it.
inline constexpr Fractions kBannerStrip{{0.30f, 0.0f}, {0.70f, 0.07f}};

// A plain coloured panel (a rounded rectangle when `cornerRadius` > 0).
eng::GameObject& addPanel(eng::World& world, eng::GameObject* parent, std::string name,
                          Fractions place, eng::vec4 colour, float cornerRadius = 0);

struct TextStyle {
  float size = 32;
  eng::vec4 colour{1, 1, 1, 1};
  bool bold = false;
};

eng::GameObject& addText(eng::World& world, eng::GameObject* parent, std::string name,
                         std::string text, Fractions place, TextStyle style = {});

// The label of an object made by addText or addButton, and the button of one made by addButton.
eng::ui::Text& textOf(eng::GameObject& object);
eng::ui::Button& buttonOf(eng::GameObject& object);

// A rounded button with a centred label; its object carries the name its handler tests.
eng::GameObject& addButton(eng::World& world, eng::GameObject* parent, std::string name,
                           std::string label, Fractions place, eng::vec4 colour);

}  // namespace content
