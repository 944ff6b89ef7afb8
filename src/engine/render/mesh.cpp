#include "engine/render/mesh.h"

#include <algorithm>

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
  // The added half makes the truncating conversion round: 0.5 becomes 127.5, then 128.
  const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
  return Rgba8(c);
}

// Works on a copy, since `mesh` may be shared and must not change.
MeshRef withLod(const MeshRef& mesh, MeshRef lod, float distance) {
  auto copy = std::make_shared<Mesh>(*mesh);
  copy->lod = std::move(lod);
  copy->lodDistance = distance;
  return copy;
}

const MeshRef& meshForDistance(const MeshRef& mesh, float distance) {
  // Follows the chain while each link's distance is exceeded; the result refers into that chain,
  // so `mesh` must outlive it.
  const MeshRef* chosen = &mesh;
  while ((*chosen)->lod && distance > (*chosen)->lodDistance) chosen = &(*chosen)->lod;
  return *chosen;
}

}  // namespace eng
