#pragma once
// Lane routes for the traffic: closed loops around the blocks of a district's road grid. A loop
// runs clockwise on the map (x right, z up), so the block is on the driver's right, every turn
// is a right turn and the car keeps to the right-hand lane; the loops of neighbouring blocks
// use the two lanes of the street between them and their turns fill different corners of a
// crossing, so no two loops share a stretch of road.
//
// Waypoints, four per corner: the entry of the turn, its middle, its exit, then the middle of
// the side that follows (where a bus stops).

#include <vector>

#include "content/city/district.h"
#include "engine/core/math.h"

class PathContainer;

namespace eng {
class Transform;
}

namespace content {

inline constexpr float kLaneOffset = 2.6f;  // from the road's centre line, clear of parked cars

struct LaneRoute {
  PathContainer* path = nullptr;
  // The middle of each side, its travel direction, and the waypoint index there.
  struct Side {
    eng::vec2 middle;
    eng::vec2 direction;
    int waypoint;
  };
  std::vector<Side> sides;
};

// The loop around the road lines column..column + width, row..row + height (indices into
// roadLines(plan)).
LaneRoute buildLaneLoop(eng::World& world, eng::Transform& parent, const DistrictPlan& plan,
                        int column, int row, int width = 1, int height = 1);

// The points of such a loop, for tests and tools.
std::vector<eng::vec3> laneLoopPoints(const DistrictPlan& plan, int column, int row, int width,
                                      int height);

}  // namespace content
