/*
 * Keeps a triangle mesh in object space and hands out a world-space copy on request, so a later
 * move or setMesh shows up only in pieces taken afterwards.
 */
#include "engine/nav/nav_surface.h"

#include "engine/core/transform.h"

namespace eng {

NavSurface::NavSurface(std::vector<vec3> positions, std::vector<std::uint32_t> indices,
                       std::uint8_t area, bool walkable)
    : positions_(std::move(positions)),
      indices_(std::move(indices)),
      area_(area),
      walkable_(walkable) {}

void NavSurface::setMesh(std::vector<vec3> positions, std::vector<std::uint32_t> indices) {
  positions_ = std::move(positions);
  indices_ = std::move(indices);
}

NavPiece NavSurface::worldPiece() const {
  NavPiece piece;
  const mat4& toWorld = transform().localToWorld();
  piece.positions.reserve(positions_.size());
  // The fourth component of 1 makes the object's translation apply to the point.
  for (const vec3& p : positions_) piece.positions.push_back(vec3(toWorld * vec4(p, 1.0f)));
  piece.indices = indices_;
  piece.area = area_;
  piece.walkable = walkable_;
  return piece;
}

}  // namespace eng
