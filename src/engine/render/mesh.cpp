#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>

namespace eng {
namespace {

std::uint64_t nextSerial() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

}  // namespace

Mesh::Mesh() : serial_(nextSerial()) {}

Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      colors(other.colors),
      uvs(other.uvs),
      indices(other.indices),
      bounds(other.bounds),
      serial_(nextSerial()) {}

Mesh& Mesh::operator=(const Mesh& other) {
  positions = other.positions;
  normals = other.normals;
  colors = other.colors;
  uvs = other.uvs;
  indices = other.indices;
  bounds = other.bounds;
  serial_ = nextSerial();
  return *this;
}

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
  const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
  return Rgba8(c);
}

}  // namespace eng
