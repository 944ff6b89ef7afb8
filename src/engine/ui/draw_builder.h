#pragma once
// The frame's UI draw list: for every laid-out element in draw order, its image (with its
// button's look), its text and its joystick; then the joysticks that are not on an element.

#include <vector>

#include "engine/render/ui_draw.h"
#include "engine/ui/layout.h"

namespace eng {
class World;
}

namespace eng::ui {

void buildDrawList(const World& world, const std::vector<LaidOut>& elements, UiDrawList& list);

}  // namespace eng::ui
