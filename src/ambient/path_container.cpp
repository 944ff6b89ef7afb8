/*
 * Publishes an ordered waypoint list and lets code extend it with new child objects.
 */
#include "ambient/path_container.h"

#include <string>

#include "engine/core/components.h"
#include "engine/core/current_world.h"

void PathContainer::describe(eng::ClassInfo<PathContainer>& c) {
  c.name("PathContainer").field("waypoints", &PathContainer::waypoints);
}

eng::Transform& PathContainer::addWaypoint(eng::vec3 position) {
  // The number is the list size before the append, so an empty path starts with "Waypoint 0".
  eng::GameObject& point = eng::createObject(
      gameObject().world(), "Waypoint " + std::to_string(waypoints.size()), &transform());
  point.transform().setPosition(position);
  waypoints.emplace_back(point.transform());
  return point.transform();
}
