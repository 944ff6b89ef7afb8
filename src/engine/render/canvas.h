#pragma once
// The UI canvas: a reference size (1280 x 800) scaled to the window by blending the width and
// height ratios in log space, as a "scale with screen size" canvas does, so layouts keep their
// proportions on 16:9 and 16:10 windows alike. Canvas origin bottom left, y up.

#include <glm/glm.hpp>

#include "engine/render/ui_draw.h"

namespace eng {

struct CanvasScale {
  glm::vec2 size{1280.0f, 800.0f};  // the canvas in canvas units for this window
  float pixelsPerUnit = 1.0f;
};

// `match` 0 follows the width, 1 the height.
CanvasScale canvasScale(glm::vec2 referenceSize, float match, int windowWidth, int windowHeight);

// Canvas point to window pixel (both bottom-left origin) and back.
glm::vec2 canvasToPixels(const CanvasScale& canvas, glm::vec2 point);
glm::vec2 pixelsToCanvas(const CanvasScale& canvas, glm::vec2 pixels);

// A rectangle given in fractions of the canvas (0..1, bottom-left origin).
UiRect fractionRect(glm::vec2 canvasSize, float x0, float y0, float x1, float y1);

}  // namespace eng
