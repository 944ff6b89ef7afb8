#pragma once
// A step the HUD builders share: an element placed by a corner or edge of its parent.

#include <string>

#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content::hud {

// An element anchored at `anchor` (fractions of its parent) with its pivot there too, `position`
// from that point; no parent puts it at the top of the scene.
eng::GameObject& anchoredAt(eng::World& world, eng::GameObject* parent, std::string name,
                            eng::vec2 anchor, eng::vec2 position, eng::vec2 size);

// The same with its own pivot, for elements that hang from an edge or stand beside a point.
eng::GameObject& anchoredAt(eng::World& world, eng::GameObject* parent, std::string name,
                            eng::vec2 anchor, eng::vec2 pivot, eng::vec2 position, eng::vec2 size);

}  // namespace content::hud
