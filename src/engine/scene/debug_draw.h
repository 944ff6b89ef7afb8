#pragma once
// Debug overlays as line strips: collider boxes, navigation mesh triangles, rays. Providers
// registered on the render system draw through this each frame while the debug view is on;
// they read their subsystem's plain debug data (physics boxes, nav triangles) and call the
// shape helpers below, so the render side needs no physics or navigation types.

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/frame_data.h"

namespace eng {

class DebugDraw {
 public:
  DebugDraw(std::vector<LineStrip>& out, int layer, float width)
      : out_(out), layer_(layer), width_(width) {}

  void line(vec3 from, vec3 to, vec4 color);
  // An open (or closed, with `loop`) polyline.
  void strip(std::span<const vec3> points, vec4 color, bool loop = false);
  // The twelve edges of a box around `centre`, turned by `rotation`.
  void box(vec3 centre, vec3 halfExtents, quat rotation, vec4 color);
  // The outline of each triangle; `corners` holds three per triangle.
  void triangles(std::span<const vec3> corners, vec4 color);

 private:
  LineStrip& next(vec4 color);

  std::vector<LineStrip>& out_;
  int layer_;
  float width_;
};

}  // namespace eng
