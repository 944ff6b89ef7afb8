#include "engine/tween/path.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace eng::path {
namespace {

// Samples per curved segment: enough that the sampled length and the speed along it stay
// within a fraction of a percent for the bends street paths have.
constexpr int kCurveSamples = 64;

}  // namespace

Path::Path(std::vector<vec3> points, PathKind kind, bool closed)
    : points_(std::move(points)),
      kind_(kind),
      closed_(closed && points_.size() >= 2),
      samplesPerSegment_(kind == PathKind::Curved ? kCurveSamples : 1) {
  fit();
  measure();
}

std::size_t Path::segmentCount() const {
  if (points_.size() < 2) return 0;
  return closed_ ? points_.size() : points_.size() - 1;
}

// Point `index` of the curve's control polygon: wrapped on a closed path; past the ends of an
// open one, the end mirrored through its neighbour so the curve leaves the end straight on.
vec3 Path::control(long index) const {
  const long n = static_cast<long>(points_.size());
  if (closed_) return points_[static_cast<std::size_t>(((index % n) + n) % n)];
  if (index < 0) return 2.0f * points_[0] - points_[1];
  if (index >= n)
    return 2.0f * points_[static_cast<std::size_t>(n - 1)] -
           points_[static_cast<std::size_t>(n - 2)];
  return points_[static_cast<std::size_t>(index)];
}

vec3 Path::segmentPoint(std::size_t segment, float u) const {
  const Cubic& k = segments_[segment];
  return k.a + u * (k.b + u * (k.c + u * k.d));
}

// Catmull-Rom through p1 and p2 with neighbours p0 and p3, written out as a cubic in u.
void Path::fit() {
  segments_.clear();
  for (std::size_t s = 0; s < segmentCount(); ++s) {
    const long i = static_cast<long>(s);
    const vec3 p1 = control(i), p2 = control(i + 1);
    if (kind_ == PathKind::Straight) {
      segments_.push_back({p1, p2 - p1, vec3(0), vec3(0)});
      continue;
    }
    const vec3 p0 = control(i - 1), p3 = control(i + 2);
    segments_.push_back({p1, 0.5f * (p2 - p0), 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3),
                         0.5f * (3.0f * p1 - p0 - 3.0f * p2 + p3)});
  }
}

void Path::measure() {
  distances_.clear();
  const std::size_t segments = segmentCount();
  if (segments == 0) return;
  distances_.reserve(segments * static_cast<std::size_t>(samplesPerSegment_) + 1);
  distances_.push_back(0);
  vec3 previous = points_[0];
  for (std::size_t s = 0; s < segments; ++s) {
    for (int k = 1; k <= samplesPerSegment_; ++k) {
      const vec3 next =
          segmentPoint(s, static_cast<float>(k) / static_cast<float>(samplesPerSegment_));
      distances_.push_back(distances_.back() + glm::distance(previous, next));
      previous = next;
    }
  }
}

float Path::distanceOf(std::size_t index) const {
  if (distances_.empty()) return 0;
  const std::size_t sample =
      std::min(index, segmentCount()) * static_cast<std::size_t>(samplesPerSegment_);
  return distances_[sample];
}

vec3 Path::pointAt(float distance) const {
  if (points_.empty()) return vec3(0);
  const float total = length();
  if (distances_.empty() || total <= 0) return points_[0];
  if (closed_) {
    distance = std::fmod(distance, total);
    if (distance < 0) distance += total;
  } else {
    distance = std::clamp(distance, 0.0f, total);
  }
  // The sample interval holding the distance, then the curve parameter within it.
  const auto above = std::upper_bound(distances_.begin(), distances_.end(), distance);
  const std::size_t last = distances_.size() - 1;
  const std::size_t upper =
      std::min<std::size_t>(static_cast<std::size_t>(above - distances_.begin()), last);
  const std::size_t lower = upper == 0 ? 0 : upper - 1;
  const float span = distances_[upper] - distances_[lower];
  const float within = span > 0 ? (distance - distances_[lower]) / span : 0;
  const float sample = static_cast<float>(lower) + within;
  const auto perSegment = static_cast<float>(samplesPerSegment_);
  std::size_t segment = static_cast<std::size_t>(sample / perSegment);
  segment = std::min(segment, segmentCount() - 1);
  const float u = sample / perSegment - static_cast<float>(segment);
  return segmentPoint(segment, std::clamp(u, 0.0f, 1.0f));
}

}  // namespace eng::path
