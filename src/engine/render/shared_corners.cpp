#include "engine/render/shared_corners.h"

#include <array>
#include <cstring>

namespace eng {

std::size_t CornerSharing::PositionHash::operator()(const glm::vec3& p) const {
  std::array<std::uint32_t, 3> bits{};
  std::memcpy(bits.data(), &p, sizeof bits);
  std::size_t hash = 0;
  for (const std::uint32_t b : bits) hash = hash * 0x9E3779B97F4A7C15ull + b;
  return hash;
}

bool CornerSharing::sameFace(std::uint32_t a, std::uint32_t b) const {
  const glm::vec3 na = mesh_.normalAt(a), nb = mesh_.normalAt(b);
  const Rgba8 ca = mesh_.colorAt(a), cb = mesh_.colorAt(b);
  return na == nb && ca == cb;
}

std::uint32_t CornerSharing::add(std::uint32_t vertex, std::uint32_t face, bool claimed) {
  const auto corner = static_cast<std::uint32_t>(sources_.size());
  sources_.push_back({vertex, face});
  copies_[mesh_.positions[vertex]].push_back({corner, claimed});
  return corner;
}

std::uint32_t CornerSharing::anyCorner(std::uint32_t vertex) {
  const auto found = copies_.find(mesh_.positions[vertex]);
  if (found != copies_.end() && !found->second.empty()) return found->second.front().corner;
  return add(vertex, vertex, false);
}

std::int64_t CornerSharing::cornerCarrying(std::uint32_t vertex, std::uint32_t face,
                                           bool claimFree) {
  const auto found = copies_.find(mesh_.positions[vertex]);
  if (found == copies_.end()) return -1;
  for (Copy& copy : found->second) {
    if (copy.claimed && sameFace(sources_[copy.corner].face, face)) return copy.corner;
    if (!copy.claimed && claimFree) {
      copy.claimed = true;
      sources_[copy.corner].face = face;
      return copy.corner;
    }
  }
  return -1;
}

std::vector<std::uint32_t> CornerSharing::triangles(const std::vector<std::uint32_t>& indices) {
  std::vector<std::uint32_t> shared;
  shared.reserve(indices.size());
  const std::size_t vertices = mesh_.positions.size();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::array<std::uint32_t, 3> t{indices[i], indices[i + 1], indices[i + 2]};
    if (t[0] >= vertices || t[1] >= vertices || t[2] >= vertices) continue;
    // The face is the last corner's, as the faces' own corners draw it.
    const std::uint32_t face = t[2];
    // Which corner ends the triangle: one that already carries the face, else one still free,
    // else a new corner at the last one.
    std::int64_t last = -1;
    std::size_t turn = 0;
    for (const bool claimFree : {false, true}) {
      for (std::size_t k = 0; k < 3 && last < 0; ++k) {
        turn = (k + 2) % 3;  // the last corner first, then the first, then the second
        last = cornerCarrying(t[turn], face, claimFree);
      }
      if (last >= 0) break;
    }
    if (last < 0) {
      turn = 2;
      last = add(face, face, true);
    }
    // Corners in their winding order ending at `turn`.
    const std::uint32_t first = t[(turn + 1) % 3], second = t[(turn + 2) % 3];
    shared.push_back(anyCorner(first));
    shared.push_back(anyCorner(second));
    shared.push_back(static_cast<std::uint32_t>(last));
  }
  return shared;
}

}  // namespace eng
