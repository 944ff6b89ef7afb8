/*
 * Collects the index ranges left between skipped wall details in one pass, so the spans come out
 * ascending and never overlap.
 */
#include "engine/render/wall_details.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>

namespace eng {

bool shadowCasterSpans(const Mesh& mesh, const glm::mat4& world, glm::vec3 sunDirection,
                       std::vector<IndexSpan>& kept) {
  kept.clear();
  if (mesh.wallDetails.empty()) return false;
  const glm::mat3 normals = glm::inverseTranspose(glm::mat3(world));
  std::uint32_t from = 0;
  bool leftOut = false;
  for (const WallDetails& wall : mesh.wallDetails) {
    const glm::vec3 outward = glm::normalize(normals * wall.outward);
    // Not far enough round to the back (or a placement that flattens the mesh: NaN).
    if (!(glm::dot(outward, sunDirection) >= wall.leastSlant)) continue;
    leftOut = true;
    // With 100 indices and a skipped wall at first 30, count 10, this keeps {0, 30} and the tail
    // below adds {40, 60}.
    if (wall.first > from) kept.push_back({from, wall.first - from});
    from = std::max(from, wall.first + wall.count);
  }
  if (!leftOut) return false;
  const auto total = static_cast<std::uint32_t>(mesh.indices.size());
  if (total > from) kept.push_back({from, total - from});
  return true;
}

}  // namespace eng
