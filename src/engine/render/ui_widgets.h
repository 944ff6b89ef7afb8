#pragma once
// Looks of the stock widgets, drawn through the UI draw list: button states and the on-screen
// joysticks.

#include <glm/glm.hpp>

#include "engine/render/ui_draw.h"

namespace eng {

enum class ButtonLook { Normal, Highlighted, Pressed, Unusable };

// Multiplies a button's colour: pressed darkens, unusable greys out and fades.
glm::vec4 buttonTint(ButtonLook look);
// A button's image with its look applied; pressed also nudges it down a little, as a key would.
UiImage buttonImage(UiImage image, ButtonLook look);

struct JoystickLook {
  glm::vec2 centre{0.0f};  // canvas units
  float radius = 90.0f;
  glm::vec2 knob{0.0f};  // stick position, each axis -1..1
  float alpha = 0.6f;
  glm::vec4 baseColor{0.1f, 0.1f, 0.12f, 1.0f};
  glm::vec4 ringColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 knobColor{0.95f, 0.95f, 0.95f, 1.0f};
};

// A round base with a rim and a knob offset by the stick position.
void addJoystick(UiDrawList& list, const JoystickLook& look);

}  // namespace eng
