/*
 * Computes mesh bounds, packs colours and walks the chain of simpler meshes that stand in with
 * distance.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Mesh::finish() {
  if (positions.empty()) {
    bounds = {};
    return;
  }
  bounds.min = bounds.max = positions.front();
  for (const glm::vec3& p : positions) {
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
}

Rgba8 toRgba8(const glm::vec4& color) {
  // Adding 0.5 turns the integer conversion's truncation into rounding: 0.5 becomes 128.
  const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
  return Rgba8(c);
}

Bounds boundsOf(const std::vector<glm::vec3>& positions, const std::vector<std::uint32_t>& indices,
                std::size_t first, std::size_t count) {
  // Starts inside out, and stays so when no valid index is found.
  Bounds b{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
  for (std::size_t i = first; i < first + count && i < indices.size(); ++i) {
    if (indices[i] >= positions.size()) continue;
    b.min = glm::min(b.min, positions[indices[i]]);
    b.max = glm::max(b.max, positions[indices[i]]);
  }
  return b;
}

MeshRef withLod(const MeshRef& mesh, MeshRef lod, float distance) {
  // Copies the mesh, so other holders of the original keep theirs unchanged.
  auto copy = std::make_shared<Mesh>(*mesh);
  copy->lod = std::move(lod);
  copy->lodDistance = distance;
  return copy;
}

// The result refers into `mesh` or its chain, so the caller must keep `mesh` alive.
const MeshRef& meshForDistance(const MeshRef& mesh, float distance) {
  const MeshRef* chosen = &mesh;
  while ((*chosen)->lod && distance > (*chosen)->lodDistance) chosen = &(*chosen)->lod;
  return *chosen;
}

}  // namespace eng
