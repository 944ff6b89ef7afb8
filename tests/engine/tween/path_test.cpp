/*
 * Checks path geometry, where points are looked up by distance travelled along the path. The tests
 * build paths from waypoints, straight or curved, open or closed, and check that length(),
 * distanceOf() and pointAt() agree with each other. Open paths hold at their ends, while closed
 * ones wrap.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/tween/path.h"

namespace {

using eng::vec3;
using eng::path::Path;
using eng::path::PathKind;

void expectNear(vec3 actual, vec3 expected, float tolerance, const char* what) {
  EXPECT_NEAR(glm::distance(actual, expected), 0, tolerance)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

const std::vector<vec3> kStreet = {{0, 0, 0}, {10, 0, 0}, {10, 0, 20}, {-5, 2, 20}};

TEST(Path, StraightPathIsMeasuredSegmentBySegment) {
  const Path path(kStreet, PathKind::Straight, false);
  // The last leg goes from (10, 0, 20) to (-5, 2, 20): 15 squared plus 2 squared is 229.
  EXPECT_FLOAT_EQ(path.length(), 10 + 20 + std::sqrt(229.0f));
  EXPECT_FLOAT_EQ(path.distanceOf(1), 10);
  EXPECT_FLOAT_EQ(path.distanceOf(2), 30);
  expectNear(path.pointAt(5), {5, 0, 0}, 1e-5f, "middle of the first segment");
  expectNear(path.pointAt(20), {10, 0, 10}, 1e-5f, "middle of the second");
  expectNear(path.pointAt(-3), kStreet.front(), 1e-5f, "held at the start");
  expectNear(path.pointAt(500), kStreet.back(), 1e-5f, "held at the end");
}

TEST(Path, ClosedPathAddsTheWayBackAndWraps) {
  const std::vector<vec3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  const Path path(square, PathKind::Straight, true);
  EXPECT_FLOAT_EQ(path.length(), 40);
  // On a closed path the index one past the last waypoint means the full lap.
  EXPECT_FLOAT_EQ(path.distanceOf(4), 40);
  expectNear(path.pointAt(35), {0, 0, 5}, 1e-5f, "on the closing segment");
  expectNear(path.pointAt(40), square.front(), 1e-5f, "back at the start");
  expectNear(path.pointAt(45), {5, 0, 0}, 1e-5f, "wrapped onto a second lap");
}

TEST(Path, CurvePassesThroughEveryPoint) {
  for (const bool closed : {false, true}) {
    const Path path(kStreet, PathKind::Curved, closed);
    for (std::size_t i = 0; i < kStreet.size(); ++i) {
      expectNear(path.pointAt(path.distanceOf(i)), kStreet[i], 1e-4f, closed ? "closed" : "open");
    }
    EXPECT_GT(path.length(), Path(kStreet, PathKind::Straight, closed).length())
        << "a bend is longer than its chord";
  }
}

TEST(Path, EqualDistancesAlongACurveAreEqualSteps) {
  // Constant speed needs the distance lookup to be even along the bends too.
  const Path path(kStreet, PathKind::Curved, false);
  const float step = path.length() / 200;
  for (int k = 0; k < 200; ++k) {
    const float chord = glm::distance(path.pointAt(step * static_cast<float>(k)),
                                      path.pointAt(step * static_cast<float>(k + 1)));
    // A chord is slightly shorter than the arc it spans, so the steps agree within 1% and not
    // exactly.
    EXPECT_NEAR(chord, step, step * 0.01f) << "step " << k;
  }
}

TEST(Path, TooFewPointsMakeAnEmptyPath) {
  const Path one({{1, 2, 3}}, PathKind::Curved, true);
  EXPECT_EQ(one.length(), 0);
  // Closing was asked for, but a single point has nothing to close.
  EXPECT_FALSE(one.closed());
  expectNear(one.pointAt(4), {1, 2, 3}, 0, "the only point");
  EXPECT_EQ(Path().pointAt(1), vec3(0));
}

}  // namespace
