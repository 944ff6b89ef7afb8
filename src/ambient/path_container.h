#pragma once
// A path laid out in the scene: its ordered waypoints, usually the container's own children.
// The waypoint mover copies them when it starts.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class PathContainer : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::Transform>> waypoints;

  static void describe(eng::ClassInfo<PathContainer>& c);

  // Appends a waypoint child at `position` (world space) and returns it.
  eng::Transform& addWaypoint(eng::vec3 position);
};
