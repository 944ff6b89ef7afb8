/*
 * Keeps an editable list of points and, each frame, writes it with its widths, colours and layer
 * into a strip for the renderer. Points are stored as given; the object's matrix is applied only
 * while filling, so a line in object space follows its object without its points being edited.
 */
#include "engine/scene/line_renderer.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/scene/render_registry.h"

namespace eng {
namespace {

void warnIndex(const LineRenderer& line, int index) {
  logWarning("scene: [LineRenderer on " + line.gameObject().name() + "] point " +
             std::to_string(index) + " is outside its " + std::to_string(line.positionCount()) +
             " points");
}

}  // namespace

void LineRenderer::onLive(bool live) {
  enlist(*this, enlisted_, &RenderRegistry::lines, live);
}

void LineRenderer::setPositionCount(int count) {
  // A negative count is raised to 0 first, as the unsigned conversion would make it enormous.
  // Shrinking drops points from the end and keeps the rest.
  positions_.resize(static_cast<std::size_t>(std::max(0, count)), vec3(0));
}

void LineRenderer::setPosition(int index, vec3 position) {
  if (index < 0 || index >= positionCount()) return warnIndex(*this, index);
  positions_[static_cast<std::size_t>(index)] = position;
}

vec3 LineRenderer::position(int index) const {
  if (index < 0 || index >= positionCount()) {
    warnIndex(*this, index);
    return vec3(0);
  }
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::setPositions(std::span<const vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::fill(LineStrip& strip) const {
  if (useWorldSpace_) {
    strip.points.assign(positions_.begin(), positions_.end());
  } else {
    const mat4& toWorld = transform().localToWorld();
    strip.points.resize(positions_.size());
    for (std::size_t i = 0; i < positions_.size(); ++i) {
      // The w of 1 lets the matrix's translation apply: with the object at x = 10, unturned and
      // unscaled, a point at x = 1 lands at x = 11.
      strip.points[i] = vec3(toWorld * vec4(positions_[i], 1));
    }
  }
  // Widths are copied as they are in both modes, so the object's scale stretches the points but
  // not the thickness.
  strip.startWidth = startWidth_;
  strip.endWidth = endWidth_;
  strip.startColor = startColor_;
  strip.endColor = endColor_;
  strip.loop = loop_;
  strip.layer = gameObject().layer();
}

}  // namespace eng
