#pragma once
// Building a drag strip: the moving strip, its touch area on top (a press there lets the strip
// follow the finger) and the limits it is pulled back to.

#include <string>

#include "content/ui_kit.h"
#include "engine/core/math.h"

class DragStrip;

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content::strips {

// A clear element at `place` of `parent` that holds the strip's content and moves with it.
eng::GameObject& stripHolder(eng::World& world, eng::GameObject& parent, std::string name,
                             Fractions place);

// A touch area over `place` whose presses let `strip` follow the pointer.
eng::GameObject& touchArea(eng::World& world, eng::GameObject& parent, Fractions place,
                           DragStrip& strip);

// Sets the strip's limits for content `overflow` canvas units longer than its window: a
// horizontal strip scrolls left from where it rests, a vertical one up.
void setTravel(DragStrip& strip, int axis, float overflow);

}  // namespace content::strips
