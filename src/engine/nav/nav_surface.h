#pragma once
// Marks a triangle mesh of its scene object as navigation geometry: walkable ground with an area
// id (content's sidewalk, road, park, ...) or an obstacle such as a building. The nav system
// bakes every active surface, in world space, when a scene has loaded.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/nav/nav_input.h"

namespace eng {

class NavSurface final : public Component {
 public:
  NavSurface() = default;
  // Positions in the object's own space; three indices per triangle.
  NavSurface(std::vector<vec3> positions, std::vector<std::uint32_t> indices, std::uint8_t area,
             bool walkable = true);

  void setMesh(std::vector<vec3> positions, std::vector<std::uint32_t> indices);
  std::uint8_t area() const { return area_; }
  void setArea(std::uint8_t area) { area_ = area; }
  bool walkable() const { return walkable_; }
  void setWalkable(bool walkable) { walkable_ = walkable; }

  // The mesh placed in the world by the object's transform.
  NavPiece worldPiece() const;

 private:
  std::vector<vec3> positions_;
  std::vector<std::uint32_t> indices_;
  std::uint8_t area_ = 0;
  bool walkable_ = true;
};

}  // namespace eng
