/*
 * Bakes small worlds and checks what the resulting NavMesh answers: nearest points, paths,
 * straight-line rays and debug triangles. Baking is the only step with side effects the tests look
 * at, namely its log messages; after that, the mesh is only queried. Areas are numbers on the
 * input pieces, and a query's mask has one bit for each area it may use. Since the mesh stays
 * about an agent radius away from edges and walls and is built from cells, positions and sizes are
 * compared within ranges.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <optional>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/nav/nav_fixtures.h"

namespace {

using eng::NavMesh;
using navtest::areaBit;

class NavMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
  }
};

// Cases that expect nothing leave minX and maxX at their wide defaults, as they are not compared
// then.
struct SampleCase {
  const char* name;
  glm::vec3 point;
  float radius;
  std::uint32_t mask;
  std::optional<int> area;  // area of the found point; empty: nothing found
  float minX = -1e9f, maxX = 1e9f;
};

TEST_F(NavMeshTest, SamplePositionFindsOnlyAllowedAreasWithinRadius) {
  const NavMesh mesh = NavMesh::bake(navtest::stripWorld());
  ASSERT_TRUE(mesh.valid());
  // The road point at x = 15 is 5 units from the sidewalk's edge at 10, so radius 6 finds it and 4
  // doesn't. Mask 10 is binary 1010, areas 1 and 3: from x = 30 the patch at 40 is nearer than the
  // sidewalk at 10, and the road at 20 is not allowed. Height counts as distance too, so a point 3
  // above the mesh needs a radius over 3.
  const SampleCase cases[] = {
      {"road point, sidewalk mask, strip within radius",
       {15, 0, 20},
       6,
       areaBit(1),
       1,
       9.0f,
       10.05f},
      {"road point, sidewalk mask, strip beyond radius", {15, 0, 20}, 4, areaBit(1), std::nullopt},
      {"road point, road mask", {15, 0, 20}, 1, areaBit(2), 2, 14.7f, 15.3f},
      {"area 0 is a real area", {-5, 0, 20}, 1, areaBit(0), 0, -5.3f, -4.7f},
      {"area 0 point, sidewalk mask", {-5, 0, 20}, 6, areaBit(1), 1, -0.05f, 1.0f},
      {"mask 10 on a sidewalk", {5, 0, 20}, 1, 10, 1, 4.7f, 5.3f},
      {"mask 10 prefers the nearer park", {30, 0, 20}, 12, 10, 3, 40.0f, 41.5f},
      {"empty mask", {5, 0, 20}, 5, 0, std::nullopt},
      {"far from everything", {100, 0, 100}, 5, eng::kNavAllAreas, std::nullopt},
      {"above the mesh within radius", {5, 3, 20}, 4, areaBit(1), 1, 4.7f, 5.3f},
      {"above the mesh beyond radius", {5, 3, 20}, 2, areaBit(1), std::nullopt},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<eng::NavPoint> found = mesh.nearestPoint(c.point, c.radius, c.mask);
    const std::optional<glm::vec3> sampled = mesh.samplePosition(c.point, c.radius, c.mask);
    // Compares presence, not value, so area 0 counts as a find and is not mistaken for nothing.
    // The assertions also make the dereferences below valid.
    ASSERT_EQ(found.has_value(), c.area.has_value());
    ASSERT_EQ(sampled.has_value(), c.area.has_value());
    if (!found) continue;
    EXPECT_EQ(found->area, *c.area);
    EXPECT_EQ(found->position, *sampled);
    EXPECT_LE(glm::distance(found->position, c.point), c.radius);
    EXPECT_GE(found->position.x, c.minX);
    EXPECT_LE(found->position.x, c.maxX);
    EXPECT_NEAR(found->position.y, 0.0f, 0.01f);
  }
}

TEST_F(NavMeshTest, PathGoesAroundTheWallAndHonoursTheMask) {
  const NavMesh mesh = NavMesh::bake(navtest::wallWorld());
  ASSERT_TRUE(mesh.valid());
  const std::optional<eng::NavPath> path = mesh.findPath({0, 0, -10}, {0, 0, 10});
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->complete);
  // Around an end of the wall (kept an agent radius away) and back: about 30 units.
  EXPECT_GT(path->length, 28.0f);
  EXPECT_LT(path->length, 34.0f);
  for (const glm::vec3& corner : path->corners) {
    // No corner may lie in the wall's footprint. The straight way would be 20 units, so the length
    // bound above excludes it as well.
    EXPECT_FALSE(std::abs(corner.x) < 10.0f && std::abs(corner.z) < 0.5f) << corner.x;
  }
  EXPECT_FALSE(mesh.findPath({0, 0, -10}, {0, 0, 10}, areaBit(1)));  // the ground is area 0

  const eng::NavRayHit across = mesh.raycast({0, 0, -10}, {0, 0, 10});
  EXPECT_TRUE(across.blocked);
  // The wall's voxels plus the agent radius, rounded out to cells.
  EXPECT_LT(across.point.z, -1.0f);
  // The wall's face is at z = -0.5, so the ray must stop between 0.5 and 1.3 units in front of it.
  EXPECT_GT(across.point.z, -1.8f);
  // Five units past the wall's end the same ray runs free.
  EXPECT_FALSE(mesh.raycast({-15, 0, -10}, {-15, 0, 10}).blocked);
}

TEST_F(NavMeshTest, PathsCrossTileBordersWhateverTheThreadCount) {
  // 200 units long: four tiles, baked on one thread and on four.
  std::optional<std::size_t> triangles;
  for (unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    eng::NavInput input;
    input.pieces = {navtest::quad(0, 0, 200, 6, 1)};
    input.settings.threads = threads;
    const NavMesh mesh = NavMesh::bake(input);
    ASSERT_TRUE(mesh.valid());
    EXPECT_EQ(mesh.tileCount(), 4u);
    // Runs from end to end, 198 - 2 = 196 units. A gap between tiles would leave the path
    // incomplete, and a kink would make it longer.
    const std::optional<eng::NavPath> path = mesh.findPath({2, 0, 3}, {198, 0, 3});
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->complete);
    EXPECT_NEAR(path->length, 196.0f, 0.5f);
    const std::size_t count = mesh.debugTriangles().size();
    // The first round only stores its count; the second compares against it, so the thread count
    // may not alter the mesh.
    if (triangles) {
      EXPECT_EQ(count, *triangles);
    }
    triangles = count;
  }
}

TEST_F(NavMeshTest, DebugTrianglesCarryAreasAndCoverTheWalkableGround) {
  const NavMesh mesh = NavMesh::bake(navtest::stripWorld());
  float areaSum[4] = {0, 0, 0, 0};
  for (const eng::NavDebugTriangle& t : mesh.debugTriangles()) {
    // Has to stop the test, because the area is used as an index into four sums on the next line.
    ASSERT_LT(t.area, 4);
    // Half the length of the cross product is the triangle's area: sides of 3 and 4 at a right
    // angle give 12 / 2 = 6.
    areaSum[t.area] += 0.5f * glm::length(glm::cross(t.b - t.a, t.c - t.a));
  }
  // Each strip is 400 square units, less a margin of about the agent radius along outer edges.
  for (int area = 0; area < 4; ++area) {
    SCOPED_TRACE(area);
    // The isolated patch loses a margin on all four sides, the middle strip only at its two ends,
    // so one loose lower bound serves all of them.
    EXPECT_GT(areaSum[area], 270.0f);
    EXPECT_LE(areaSum[area], 400.0f);
  }
}

TEST_F(NavMeshTest, ClosedBuildingsLeaveNoWalkableFloorInside) {
  eng::NavInput input;
  // The ground continues under the box, so there is a floor inside that the bake must discard.
  input.pieces = {navtest::quad(-20, -20, 20, 20, 0), navtest::box({-8, 0, -8}, {8, 10, 8})};
  const NavMesh mesh = NavMesh::bake(input);
  ASSERT_TRUE(mesh.valid());
  // Open ground starts 8 units from the centre, beyond the radius of 3, so any point found would
  // be inside. In the same way the roof query at height 10 can't reach the ground.
  const std::optional<glm::vec3> inside = mesh.samplePosition({0, 0, 0}, 3.0f);
  EXPECT_FALSE(inside);
  const std::optional<glm::vec3> roof = mesh.samplePosition({0, 10, 0}, 3.0f);
  EXPECT_FALSE(roof);
  // Confirms that the ground outside the box was baked, so the misses above aren't due to an empty
  // mesh.
  EXPECT_TRUE(mesh.samplePosition({12, 0, 0}, 1.0f));
}

TEST_F(NavMeshTest, BadInputBakesNothingAndSaysWhy) {
  eng::NavInput input;
  EXPECT_FALSE(NavMesh::bake(input).valid());
  EXPECT_TRUE(eng::logContains("no walkable triangle"));

  eng::NavPiece broken = navtest::quad(0, 0, 10, 10, 1);
  // Breaks two rules at once: seven indices don't form whole triangles, and 99 points past the
  // four vertices. The whole piece is dropped, while the good one beside it must still be baked.
  broken.indices.push_back(99);
  input.pieces = {broken, navtest::quad(20, 0, 30, 10, 2)};
  const NavMesh mesh = NavMesh::bake(input);
  EXPECT_TRUE(eng::logContains("piece 0 has bad triangle indices"));
  ASSERT_TRUE(mesh.valid());
  EXPECT_FALSE(mesh.samplePosition({5, 0, 5}, 1.0f));
  EXPECT_TRUE(mesh.samplePosition({25, 0, 5}, 1.0f));

  // A mesh that was never baked answers each query with nothing, however large the radius.
  const NavMesh empty;
  EXPECT_FALSE(empty.samplePosition({0, 0, 0}, 100.0f));
  EXPECT_FALSE(empty.findPath({0, 0, 0}, {1, 0, 0}));
  EXPECT_TRUE(empty.debugTriangles().empty());
}

}  // namespace
