// Stand-ins that cost less where they cannot be told apart: faces a map looking straight down
// cannot see, and the cheaper meshes far views take.

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera_view.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_runs.h"
#include "engine/render/top_down.h"

namespace eng {
namespace {

TEST(FacesSeenFromAbove, KeepOnlyTheFacesTurnedUp) {
  const MeshRef box = MeshBuilder().box({0, 0, 0}, {2, 3, 4}, glm::vec4(1)).build();
  const std::vector<std::uint32_t> top = facesSeenFromAbove(*box);
  ASSERT_EQ(top.size(), 2u * 3);
  for (const std::uint32_t i : top) EXPECT_EQ(box->positions[i].y, 1.5f);
  // A cone keeps its slanted sides, not its base.
  const MeshRef cone = MeshBuilder().cone({0, 0, 0}, 1, 2, 8, glm::vec4(1)).build();
  const std::vector<std::uint32_t> sides = facesSeenFromAbove(*cone);
  EXPECT_EQ(sides.size(), 8u * 3);
  for (const std::uint32_t i : sides) EXPECT_GT(cone->normals[i].y, 0.0f);
  // A sign facing sideways is all edge-on.
  const MeshRef sign =
      MeshBuilder().quad({0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}, glm::vec4(1)).build();
  EXPECT_TRUE(facesSeenFromAbove(*sign).empty());
}

// The faces turned up of `mesh` kept for a view from above, as the heights of their corners.
std::vector<float> keptHeights(const Mesh& mesh) {
  std::vector<float> heights;
  for (const std::uint32_t i : facesSeenFromAbove(mesh)) heights.push_back(mesh.positions[i].y);
  return heights;
}

TEST(FacesSeenFromAbove, LeaveOutTheFacesOthersCoverFromAbove) {
  struct Case {
    const char* what;
    MeshRef mesh;
    std::size_t triangles;  // kept
    float lowest;           // of the kept corners
  };
  const glm::vec4 white(1);
  const Case cases[] = {
      // The body's top (at 1) is under the roof (at 2) everywhere: two triangles each, their
      // diagonals crossing, so each lower one is covered by two covers together.
      {"a roof as wide as the body",
       MeshBuilder()
           .box({0, 0.5f, 0}, {2, 1, 2}, white)
           .box({0, 1.5f, 0}, {2, 1, 2}, white)
           .build(),
       2, 2.0f},
      {"a wider roof",
       MeshBuilder()
           .box({0, 0.5f, 0}, {2, 1, 2}, white)
           .box({0, 1.5f, 0}, {3, 1, 3}, white)
           .build(),
       2, 2.0f},
      {"a cabin on part of the body",
       MeshBuilder()
           .box({0, 0.5f, 0}, {4, 1, 2}, white)
           .box({0.5f, 1.5f, 0}, {2, 1, 2}, white)
           .build(),
       4, 1.0f},
      {"two slabs at one height",
       MeshBuilder().plane({0, 1, 0}, {2, 2}, white).plane({0, 1, 0}, {2, 2}, white).build(), 4,
       1.0f},
      {"a slab a hair above another",
       MeshBuilder().plane({0, 1, 0}, {2, 2}, white).plane({0, 1.00001f, 0}, {2, 2}, white).build(),
       4, 1.0f},
      // The cone's slanted sides rise above the slab at its rim and stay below it near the tip.
      {"a cone through a slab",
       MeshBuilder().cone({0, 0, 0}, 1, 2, 8, white).plane({0, 1, 0}, {4, 4}, white).build(), 10,
       0.0f},
      {"a cone under a slab",
       MeshBuilder().cone({0, 0, 0}, 1, 2, 8, white).plane({0, 3, 0}, {4, 4}, white).build(), 2,
       3.0f},
  };
  for (const Case& c : cases) {
    const std::vector<float> heights = keptHeights(*c.mesh);
    EXPECT_EQ(heights.size(), c.triangles * 3) << c.what;
    if (!heights.empty()) {
      EXPECT_EQ(*std::min_element(heights.begin(), heights.end()), c.lowest) << c.what;
    }
  }
}

// The colour of each face of `faces`, in the list's order.
std::vector<Rgba8> faceColors(const Mesh& mesh, const std::vector<std::uint32_t>& faces) {
  std::vector<Rgba8> colors;
  for (std::size_t i = 0; i + 2 < faces.size(); i += 3) colors.push_back(mesh.colors[faces[i]]);
  return colors;
}

std::vector<std::array<std::uint32_t, 3>> sortedFaces(const std::vector<std::uint32_t>& faces) {
  std::vector<std::array<std::uint32_t, 3>> sorted;
  for (std::size_t i = 0; i + 2 < faces.size(); i += 3) {
    sorted.push_back({faces[i], faces[i + 1], faces[i + 2]});
  }
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

TEST(GroupedByPlace, RunsKeepToOnePlaceYetOverlapsKeepTheirOrder) {
  // Dashes along two roads far apart, built turn about as road marks are: one on each road.
  MeshBuilder marks;
  for (int i = 0; i < 200; ++i) {
    const float along = static_cast<float>(i) * 1.5f;
    marks.plane({-200, 0, along - 300}, {0.3f, 1}, glm::vec4(1));
    marks.plane({along - 150, 0, 200}, {1, 0.3f}, glm::vec4(1));
  }
  // Two stripes at one height overlapping across the edge of two cells (the mesh starts at
  // x = -200.15, so x = 23.85 is one), the later one in the cell before: it is drawn over the
  // other and must stay later.
  const Rgba8 red(255, 0, 0, 255), green(0, 255, 0, 255);
  marks.plane({24.475f, 0, 0.5f}, {1.05f, 1}, {1, 0, 0, 1});
  marks.plane({23.45f, 0, 0.5f}, {1.1f, 1}, {0, 1, 0, 1});
  const MeshRef mesh = marks.build();
  const std::vector<std::uint32_t> built = facesSeenFromAbove(*mesh);
  const std::vector<std::uint32_t> grouped = groupedByPlace(*mesh, built);
  EXPECT_EQ(sortedFaces(grouped), sortedFaces(built));

  // A run that holds dashes of both roads spans the space between them.
  const auto mixedRuns = [&](const std::vector<std::uint32_t>& faces) {
    int mixed = 0;
    for (const IndexRun& run : indexRuns(mesh->positions, faces)) {
      const glm::vec3 extent = run.bounds.max - run.bounds.min;
      mixed += std::min(extent.x, extent.z) > 10.0f;
    }
    return mixed;
  };
  EXPECT_GT(mixedRuns(built), 2);
  EXPECT_LE(mixedRuns(grouped), 1);  // where one road's faces end and the other's begin

  const std::vector<Rgba8> colors = faceColors(*mesh, grouped);
  const auto lastRed = std::find(colors.rbegin(), colors.rend(), red).base();
  const auto firstGreen = std::find(colors.begin(), colors.end(), green);
  ASSERT_NE(firstGreen, colors.end());
  EXPECT_LE(lastRed, firstGreen);
}

TEST(UprightInWorld, OnlyTurnsAboutTheVerticalKeepFacesEdgeOn) {
  struct Case {
    const char* what;
    glm::mat4 world;
    bool upright;
  };
  const glm::mat4 moved = glm::translate(glm::mat4(1), {5, 2, -3});
  const Case cases[] = {
      {"unmoved", glm::mat4(1), true},
      {"moved, turned and stretched",
       glm::scale(glm::rotate(moved, glm::radians(37.0f), {0, 1, 0}), {2, 5, 1}), true},
      {"tipped over", glm::rotate(moved, glm::radians(10.0f), {1, 0, 0}), false},
      {"rolled", glm::rotate(glm::mat4(1), glm::radians(0.5f), {0, 0, 1}), false},
      {"upside down", glm::scale(glm::mat4(1), {1, -1, 1}), false},
      {"mirrored", glm::scale(moved, {-1, 1, 1}), false},
      {"turned half round by two mirrors", glm::scale(moved, {-1, 1, -1}), true},
      {"flattened to nothing", glm::scale(glm::mat4(1), {1, 0, 1}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(uprightInWorld(c.world), c.upright) << c.what;
}

TEST(MeshForDistance, WalksTheChainOfStandIns) {
  const MeshRef coarse = MeshBuilder().box({0, 0, 0}, {1, 1, 1}, glm::vec4(1)).build();
  const MeshRef middle =
      withLod(MeshBuilder().sphere({0, 0, 0}, 1, 4, 6, glm::vec4(1)).build(), coarse, 200);
  const MeshRef fine =
      withLod(MeshBuilder().sphere({0, 0, 0}, 1, 16, 24, glm::vec4(1)).build(), middle, 50);
  EXPECT_EQ(meshForDistance(fine, 10).get(), fine.get());
  EXPECT_EQ(meshForDistance(fine, 50).get(), fine.get());
  EXPECT_EQ(meshForDistance(fine, 51).get(), middle.get());
  EXPECT_EQ(meshForDistance(fine, 500).get(), coarse.get());
  EXPECT_EQ(fine->bounds.max, glm::vec3(1));  // the copy keeps what finish() worked out
}

TEST(LodScale, WideAndSmallViewsReachTheStandInsSooner) {
  CameraView view;
  view.fieldOfView = 60;
  EXPECT_FLOAT_EQ(lodScale(view, 720), 1.0f);
  EXPECT_FLOAT_EQ(lodScale(view, 360), 2.0f);
  view.fieldOfView = 30;
  EXPECT_LT(lodScale(view, 720), 0.5f);
  view.orthographic = true;
  EXPECT_EQ(lodScale(view, 720), 0.0f);
}

TEST(OrthographicLodDistance, IsWhereTheReferenceViewShowsThingsAsBig) {
  CameraView map;
  map.orthographic = true;
  map.orthographicSize = 80;
  // The reference view 480 units away spans 2 x 480 x tan 30 = 554 units over 720 pixels: the
  // 160 units this map spans over 208 pixels.
  EXPECT_NEAR(orthographicLodDistance(map, 208), 480.0f, 1.0f);
  EXPECT_NEAR(orthographicLodDistance(map, 416), 240.0f, 1.0f);  // a bigger map, zoomed in
  map.orthographic = false;
  EXPECT_EQ(orthographicLodDistance(map, 208), 0.0f);
}

}  // namespace
}  // namespace eng
