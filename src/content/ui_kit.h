#pragma once
// Small builders for the screens' UI: panels, texts and buttons placed in screen fractions.

#include <string>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

struct Fractions {
  eng::vec2 min{0};
  eng::vec2 max{1};
};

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

// A rounded button with a centred label; its object carries the name its handler tests.
eng::GameObject& addButton(eng::World& world, eng::GameObject* parent, std::string name,
                           std::string label, Fractions place, eng::vec4 colour);

}  // namespace content
