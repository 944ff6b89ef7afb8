/*
 * Turns debug shapes into line strips appended to the caller's vector, which must outlive this
 * object; boxes and triangles are reduced to closed strips and single lines.
 */
#include "engine/scene/debug_draw.h"

#include <array>

namespace eng {

// The reference lasts only until the next strip is added, since the vector may reallocate, so
// callers fill it at once.
LineStrip& DebugDraw::next(vec4 color) {
  LineStrip& strip = out_.emplace_back();
  strip.startWidth = strip.endWidth = width_;
  strip.startColor = strip.endColor = color;
  strip.layer = layer_;
  return strip;
}

void DebugDraw::line(vec3 from, vec3 to, vec4 color) {
  next(color).points = {from, to};
}

void DebugDraw::strip(std::span<const vec3> points, vec4 color, bool loop) {
  LineStrip& strip = next(color);
  strip.points.assign(points.begin(), points.end());
  strip.loop = loop;
}

void DebugDraw::box(vec3 centre, vec3 halfExtents, quat rotation, vec4 color) {
  std::array<vec3, 8> c;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the side in x, z and y: corner 5 is at +x, +y, -z.
    const vec3 sign(i & 1 ? 1 : -1, i & 4 ? 1 : -1, i & 2 ? 1 : -1);  // the first four at -y
    c[static_cast<std::size_t>(i)] = centre + rotation * (sign * halfExtents);
  }
  // Bottom and top rings, then the four uprights.
  const std::array<vec3, 4> bottom{c[0], c[1], c[3], c[2]};
  // 7 comes before 6 so that neighbours share an edge; going from 5 to 6 would cut across the
  // face.
  const std::array<vec3, 4> top{c[4], c[5], c[7], c[6]};
  strip(bottom, color, true);
  strip(top, color, true);
  for (std::size_t i = 0; i < 4; ++i) line(bottom[i], top[i], color);
}

void DebugDraw::triangles(std::span<const vec3> corners, vec4 color) {
  // Leftover corners are skipped: seven points give two triangles.
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) strip(corners.subspan(i, 3), color, true);
}

}  // namespace eng
