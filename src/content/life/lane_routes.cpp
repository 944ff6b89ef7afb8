/*
 * Works out closed right-hand lane loops around blocks of the road grid and hangs them in the
 * world as waypoint paths. corners finds the four road crossings, laneLoopPoints turns each into
 * four points, and buildLaneLoop feeds those to a PathContainer and records the middle of each
 * side. The order of the points ties the two together: buildLaneLoop derives its waypoint indices
 * from the order in which laneLoopPoints pushes them.
 */
#include "content/life/lane_routes.h"

#include <string>

#include "ambient/path_container.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"

namespace content {

using eng::vec2;
using eng::vec3;

namespace {

// The right of a heading on the ground: facing +z it is +x.
vec2 rightOf(vec2 d) {
  return {d.y, -d.x};
}

vec3 ground(vec2 p) {
  return {p.x, 0, p.y};
}

// Road line `index` counted from the district's low edge; a line past the district throws.
float lineAt(const std::vector<float>& lines, int index) {
  // A negative index becomes a huge size_t in the cast, so at() throws for it as well.
  return lines.at(static_cast<std::size_t>(index));
}

// Clockwise on the map: top left, top right, bottom right, bottom left.
std::vector<vec2> corners(const DistrictPlan& plan, int column, int row, int width, int height) {
  const std::vector<float> lines = roadLines(plan);
  const float x0 = plan.centre.x + lineAt(lines, column);
  const float x1 = plan.centre.x + lineAt(lines, column + width);
  const float z0 = plan.centre.y + lineAt(lines, row);
  const float z1 = plan.centre.y + lineAt(lines, row + height);
  return {{x0, z1}, {x1, z1}, {x1, z0}, {x0, z0}};
}

}  // namespace

std::vector<vec3> laneLoopPoints(const DistrictPlan& plan, int column, int row, int width,
                                 int height) {
  // width and height must not be zero: two corners would then coincide and normalize would divide
  // by zero.
  const std::vector<vec2> c = corners(plan, column, row, width, height);
  const float turn = plan.roadWidth * 0.5f;  // the turn starts where the crossing does
  // The arc turns about a pivot inside the block and has to end on the lane, so a 12-wide road
  // gives turn 6 and radius 3.4. The road must be wider than twice kLaneOffset to keep the radius
  // positive.
  const float radius = turn - kLaneOffset;
  std::vector<vec3> points;
  for (std::size_t k = 0; k < 4; ++k) {
    const vec2 in = glm::normalize(c[k] - c[(k + 3) % 4]);
    const vec2 out = glm::normalize(c[(k + 1) % 4] - c[k]);
    const vec2 right = rightOf(in);
    const vec2 pivot = c[k] + right * turn - in * turn;
    points.push_back(ground(pivot - right * radius));
    points.push_back(ground(pivot + glm::normalize(in - right) * radius));
    points.push_back(ground(pivot + in * radius));
    const vec2 next = c[(k + 1) % 4];
    points.push_back(ground((c[k] + next) * 0.5f + rightOf(out) * kLaneOffset));
  }
  return points;
}

LaneRoute buildLaneLoop(eng::World& world, eng::Transform& parent, const DistrictPlan& plan,
                        int column, int row, int width, int height) {
  eng::GameObject& holder = eng::createObject(
      world, "Route" + std::to_string(column) + "_" + std::to_string(row), &parent);
  LaneRoute route;
  route.path = &holder.addComponent<PathContainer>();
  for (const vec3& p : laneLoopPoints(plan, column, row, width, height)) {
    route.path->addWaypoint(p);
  }
  const std::vector<vec2> c = corners(plan, column, row, width, height);
  for (std::size_t k = 0; k < 4; ++k) {
    const vec2 out = glm::normalize(c[(k + 1) % 4] - c[k]);
    const vec2 middle = (c[k] + c[(k + 1) % 4]) * 0.5f + rightOf(out) * kLaneOffset;
    // The side's middle is the last of each corner's four points, hence 3, 7, 11 and 15.
    route.sides.push_back({middle, out, static_cast<int>(4 * k + 3)});
  }
  return route;
}

}  // namespace content
