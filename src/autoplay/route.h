#pragma once
// A way over the navigation mesh to a goal, kept to the areas a giant can cross (the city's
// roads and sidewalks), and the next point along it to walk at.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class NavMesh;
}

namespace autoplay {

class Route {
 public:
  // Plans from `from` to `to`; without a way, the route is the straight line.
  void plan(const eng::NavMesh* mesh, eng::vec3 from, eng::vec3 to, std::uint32_t areas);
  // The first corner still more than `reach` away, or the goal.
  eng::vec2 next(eng::vec2 at, float reach);
  eng::vec2 goal() const { return goal_; }
  bool planned() const { return planned_; }
  float length() const { return length_; }

 private:
  std::vector<eng::vec2> corners_;
  eng::vec2 goal_{0};
  float length_ = 0;
  bool planned_ = false;
};

}  // namespace autoplay
