#include "autoplay/route.h"

#include "autoplay/player_view.h"
#include "engine/nav/nav_mesh.h"

namespace autoplay {

using eng::vec2;
using eng::vec3;

namespace {

// A goal off the walkable areas (a soldier on a lawn, a statue in a square) is reached from
// the nearest point that is on them.
constexpr float kGoalSearch = 25;

float distanceToSegment(vec2 p, vec2 a, vec2 b) {
  const vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0 ? glm::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

}  // namespace

void Route::plan(const eng::NavMesh* mesh, vec3 from, vec3 to, std::uint32_t areas) {
  corners_.clear();
  goal_ = flat(to);
  planned_ = true;
  length_ = glm::length(flat(to) - flat(from));
  if (!mesh) return;
  const std::optional<eng::NavPath> path = mesh->findPath(from, to, areas, kGoalSearch);
  if (!path || path->corners.empty()) return;
  for (const vec3& corner : path->corners) corners_.push_back(flat(corner));
  length_ = path->length + glm::length(flat(to) - corners_.back());
}

vec2 Route::next(vec2 at, float reach) {
  while (!corners_.empty()) {
    const vec2 front = corners_.front();
    const vec2 after = corners_.size() > 1 ? corners_[1] : goal_;
    // Passed: close by, or already alongside the leg that leaves it.
    const bool passed =
        glm::length(front - at) <= reach || distanceToSegment(at, front, after) <= reach * 0.5f;
    if (!passed) break;
    corners_.erase(corners_.begin());
  }
  return corners_.empty() ? goal_ : corners_.front();
}

}  // namespace autoplay
