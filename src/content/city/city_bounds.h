#pragma once
// The edge of the city: wherever no district continues, a quay wall stands a few units out from
// the last sidewalk, the bay lies beyond it and hills close the horizon. A tall collider behind
// the wall keeps the dinosaur (and whatever it knocks away) in town. Everything follows the
// list of district plans, so a new district moves the edge with it.

#include <string>
#include <vector>

#include "content/city/district.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace eng {
class GameObject;
class Transform;
class World;
}  // namespace eng

namespace content {

// One stretch of the outer edge of the districts' squares, with the direction out of town.
struct EdgeSegment {
  eng::vec2 from{0};
  eng::vec2 to{0};
  eng::vec2 outward{0};
};

// The parts of the plans' square edges that no other plan continues past.
std::vector<EdgeSegment> cityEdge(const std::vector<DistrictPlan>& plans);

// True when `point` (x, z) lies on one of the plans' squares.
bool insideCity(const std::vector<DistrictPlan>& plans, eng::vec2 point);

// Units from a district's edge to the face of its quay wall, and the wall's thickness: the
// districts' ground reaches the wall's back.
inline constexpr float kQuayOffset = 8;
inline constexpr float kQuayWallThickness = 1.4f;

// A child of `parent` drawing `mesh`, casting no shadow: the ground's pieces.
eng::GameObject& meshObject(eng::World& world, eng::Transform& parent, std::string name,
                            eng::MeshRef mesh);

eng::GameObject& buildCityBounds(eng::World& world, const std::vector<DistrictPlan>& plans);

}  // namespace content
