/*
 * Finds how many pixels one canvas unit covers and converts points with that single factor on both
 * axes, so shapes are not stretched.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>

namespace eng {

CanvasScale canvasScale(glm::vec2 referenceSize, float match, int windowWidth, int windowHeight) {
  const float w = static_cast<float>(std::max(1, windowWidth));
  const float h = static_cast<float>(std::max(1, windowHeight));
  const float t = std::clamp(match, 0.0f, 1.0f);
  // Blending logarithms gives a geometric mean: at match 0.5, twice the reference width and half
  // its height cancel to scale 1, where a plain average would give 1.25.
  const float logScale =
      std::log2(w / referenceSize.x) * (1.0f - t) + std::log2(h / referenceSize.y) * t;
  CanvasScale canvas;
  canvas.pixelsPerUnit = std::exp2(logScale);
  canvas.size = glm::vec2(w, h) / canvas.pixelsPerUnit;
  return canvas;
}

glm::vec2 canvasToPixels(const CanvasScale& canvas, glm::vec2 point) {
  return point * canvas.pixelsPerUnit;
}

glm::vec2 pixelsToCanvas(const CanvasScale& canvas, glm::vec2 pixels) {
  return pixels / canvas.pixelsPerUnit;
}

UiRect fractionRect(glm::vec2 canvasSize, float x0, float y0, float x1, float y1) {
  return {x0 * canvasSize.x, y0 * canvasSize.y, (x1 - x0) * canvasSize.x, (y1 - y0) * canvasSize.y};
}

}  // namespace eng
