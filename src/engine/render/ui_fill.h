#pragma once
// The part of an image that a fill amount leaves visible, as triangles in canvas units.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ui_draw.h"

namespace eng {

// Three points per triangle. Amount 0 gives none, 1 the whole rectangle. Radial fills start at
// the middle of the origin's edge and sweep around the centre; the sweep treats the rectangle as
// a square, so a quarter fill always reaches a corner.
std::vector<glm::vec2> fillTriangles(const UiRect& rect, FillMethod method, FillOrigin origin,
                                     bool clockwise, float amount);

}  // namespace eng
