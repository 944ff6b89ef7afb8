#include "engine/render/wall_details.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"

namespace eng {
namespace {

const glm::vec4 kPaint{1, 1, 1, 1};

// A 10 m cube of a body with a window box standing 0.1 m out from its -z and +x walls, each at
// least a metre from the wall's edges, and a chimney after them.
MeshRef bodyWithWindows() {
  MeshBuilder b;
  b.occludingBox({0, 5, 0}, {10, 10, 10}, kPaint);
  b.onWall({0, 0, -1}, 0.1f, 1.0f, [&] {
    b.boxAgainst({0, 5, -5.05f}, {2, 2, 0.1f}, {0, 0, 1}, kPaint);
  });
  b.onWall({1, 0, 0}, 0.1f, 1.0f, [&] {
    b.boxAgainst({5.05f, 5, 0}, {0.1f, 2, 2}, {-1, 0, 0}, kPaint);
  });
  b.box({3, 11, 3}, {1, 2, 1}, kPaint);
  return b.build();
}

TEST(WallDetails, TheBuilderRecordsEachWallsTrianglesAndHowSteepTheSunMustBe) {
  const MeshRef mesh = bodyWithWindows();
  ASSERT_EQ(mesh->wallDetails.size(), 2u);
  const WallDetails& first = mesh->wallDetails[0];
  const WallDetails& second = mesh->wallDetails[1];
  EXPECT_EQ(first.first, 36u);  // after the body's twelve triangles
  EXPECT_EQ(first.count, 30u);  // a box less the face on the wall
  EXPECT_EQ(second.first, first.first + first.count);
  EXPECT_EQ(second.count, 30u);
  EXPECT_EQ(first.outward, glm::vec3(0, 0, -1));
  EXPECT_FLOAT_EQ(first.leastSlant, 0.1f);

  // Placed by the builder's transform, the wall turns with the shapes.
  MeshBuilder turned;
  turned.setTransform(glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 1, 0)));
  turned.onWall({1, 0, 0}, 0.2f, 0.5f, [&] { turned.box({0, 0, 0}, {1, 1, 1}, kPaint); });
  const MeshRef mesh2 = turned.build();
  ASSERT_EQ(mesh2->wallDetails.size(), 1u);
  EXPECT_NEAR(glm::distance(mesh2->wallDetails[0].outward, glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(mesh2->wallDetails[0].leastSlant, 0.4f);
  // A wall that adds nothing records nothing.
  MeshBuilder empty;
  empty.onWall({1, 0, 0}, 0.1f, 1.0f, [] {});
  EXPECT_TRUE(empty.build()->wallDetails.empty());
}

TEST(WallDetails, TheShadowMapLeavesOutTheWindowsOnWallsTheSunReachesFromBehind) {
  const MeshRef mesh = bodyWithWindows();
  const auto total = static_cast<std::uint32_t>(mesh->indices.size());
  const std::uint32_t z = 36, x = 66, chimney = 96;  // where each wall's windows begin, and after
  const glm::mat4 yaw90 = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 1, 0));
  struct Case {
    const char* sun;
    glm::vec3 travels;
    glm::mat4 world;
    std::vector<IndexSpan> kept;  // empty: the whole mesh
  };
  const Case cases[] = {
      {"on the -z wall's face", {0, -1, 1}, glm::mat4(1.0f), {}},
      {"along both walls, from above", {0, -1, 0}, glm::mat4(1.0f), {}},
      {"behind the -z wall", {0, -1, -1}, glm::mat4(1.0f), {{0, z}, {x, total - x}}},
      {"behind the +x wall", {1, -1, 0}, glm::mat4(1.0f), {{0, x}, {chimney, total - chimney}}},
      {"behind both walls", {1, -1, -1}, glm::mat4(1.0f), {{0, z}, {chimney, total - chimney}}},
      // Too close to the wall's plane: the sun could reach past its edge onto the windows.
      {"grazing the +x wall from behind", {0.05f, -1, 0}, glm::mat4(1.0f), {}},
      // Turned a quarter round, the +x wall faces -z.
      {"behind the turned +x wall", {0, -1, -1}, yaw90, {{0, x}, {chimney, total - chimney}}},
  };
  for (const Case& c : cases) {
    std::vector<IndexSpan> kept{{1, 2}};  // stale spans from before are replaced
    const bool some = shadowCasterSpans(*mesh, c.world, glm::normalize(c.travels), kept);
    EXPECT_EQ(some, !c.kept.empty()) << c.sun;
    ASSERT_EQ(kept.size(), c.kept.size()) << c.sun;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(kept[i].first, c.kept[i].first) << c.sun << " span " << i;
      EXPECT_EQ(kept[i].count, c.kept[i].count) << c.sun << " span " << i;
    }
  }
  // A mesh without wall details is always drawn whole.
  const MeshRef plain = MeshBuilder().box({0, 0, 0}, {1, 1, 1}, kPaint).build();
  std::vector<IndexSpan> kept;
  EXPECT_FALSE(shadowCasterSpans(*plain, glm::mat4(1.0f), glm::vec3(0, -1, 0), kept));
  EXPECT_TRUE(kept.empty());
}

}  // namespace
}  // namespace eng
