#pragma once
// A path through points for the path tweens: straight segments, or a Catmull-Rom curve that
// passes through every point; open, or closed back from the last point to the first. Positions
// are looked up by distance along the path, so a tween that moves the distance at a steady
// rate moves at a steady speed.

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace eng::path {

enum class PathKind { Straight, Curved };

class Path {
 public:
  Path() = default;
  Path(std::vector<vec3> points, PathKind kind, bool closed);

  const std::vector<vec3>& points() const { return points_; }
  std::size_t pointCount() const { return points_.size(); }
  PathKind kind() const { return kind_; }
  bool closed() const { return closed_; }
  float length() const { return distances_.empty() ? 0 : distances_.back(); }

  // Distance along the path at which point `index` lies; on a closed path index pointCount()
  // is the way back to the first point, at length().
  float distanceOf(std::size_t index) const;
  // The point at `distance` along the path: held to the ends of an open path, wrapped around a
  // closed one.
  vec3 pointAt(float distance) const;

 private:
  // A segment as the cubic a + b u + c u^2 + d u^3 over u in 0..1 (a straight one has c = d = 0).
  struct Cubic {
    vec3 a, b, c, d;
  };

  std::size_t segmentCount() const;
  vec3 control(long index) const;
  vec3 segmentPoint(std::size_t segment, float u) const;
  void fit();
  void measure();

  std::vector<vec3> points_;
  PathKind kind_ = PathKind::Straight;
  bool closed_ = false;
  int samplesPerSegment_ = 1;
  std::vector<Cubic> segments_;
  std::vector<float> distances_;  // distance at each sample, segment by segment
};

}  // namespace eng::path
