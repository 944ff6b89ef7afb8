#include "engine/render/top_down.h"

#include <cmath>

namespace eng {

std::vector<std::uint32_t> facesSeenFromAbove(const Mesh& mesh) {
  std::vector<std::uint32_t> kept;
  kept.reserve(mesh.indices.size() / 2);
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a >= mesh.positions.size() || b >= mesh.positions.size() || c >= mesh.positions.size()) {
      continue;
    }
    const glm::vec3 normal =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    const float length = glm::length(normal);
    // A face tilted by less than a thousandth of a radian from the vertical shows no pixel; one
    // turned down is seen from behind.
    if (length <= 0.0f || normal.y <= 1e-3f * length) continue;
    kept.insert(kept.end(), {a, b, c});
  }
  return kept;
}

bool uprightInWorld(const glm::mat4& world) {
  const glm::vec3 x(world[0]), y(world[1]), z(world[2]);
  constexpr float kSlack = 1e-4f;
  const auto flat = [&](const glm::vec3& axis) {
    return std::abs(axis.y) <= kSlack * glm::length(axis);
  };
  const float ly = glm::length(y);
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0.0f;
  return ly > 0.0f && y.y > 0.0f && std::abs(y.x) <= kSlack * ly && std::abs(y.z) <= kSlack * ly &&
         flat(x) && flat(z) && !mirrored;
}

}  // namespace eng
