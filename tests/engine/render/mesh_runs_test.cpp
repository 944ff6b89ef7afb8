// A big mesh drawn in runs of triangles: only the runs a view can see, in the mesh's own order.

#include <algorithm>
#include <array>
#include <map>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera_view.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_runs.h"
#include "engine/render/occlusion.h"

namespace eng {
namespace {

// A street 1,000 units long of one-unit tiles along X, two triangles each, built west to east.
MeshRef street() {
  MeshBuilder b;
  for (int i = 0; i < 1000; ++i) {
    b.plane({static_cast<float>(i) + 0.5f - 500.0f, 0, 0}, {1, 1}, glm::vec4(1));
  }
  return b.build();
}

// A map 40 units across looking straight down at `x` on the street.
Frustum mapAbove(float x) {
  CameraView camera;
  camera.orthographic = true;
  camera.orthographicSize = 20;
  camera.position = {x, 50, 0};
  camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  return Frustum(projectionMatrix(camera, 1.0f) * viewMatrix(camera));
}

TEST(MeshRuns, OnlyBigWideMeshesAreCut) {
  struct Case {
    const char* what;
    MeshRef mesh;
    bool split;
  };
  MeshBuilder dense;
  for (int i = 0; i < 200; ++i) dense.box({0, 0, 0}, {1, 1, 1}, glm::vec4(1));
  MeshBuilder sparse;
  sparse.box({-300, 0, 0}, {1, 1, 1}, glm::vec4(1)).box({300, 0, 0}, {1, 1, 1}, glm::vec4(1));
  const Case cases[] = {
      {"a long street", street(), true},
      {"many triangles in one spot", dense.build(), false},
      {"few triangles far apart", sparse.build(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(splitIntoRuns(*c.mesh), c.split) << c.what;
}

TEST(MeshRuns, AViewDrawsTheRunsItSeesInTheirOrder) {
  const MeshRef mesh = street();
  const std::vector<IndexRun> runs = indexRuns(mesh->positions, mesh->indices);
  ASSERT_EQ(runs.size(), (2000 + kTrianglesPerRun - 1) / kTrianglesPerRun);
  EXPECT_EQ(runs.back().first + runs.back().count, mesh->indices.size());

  struct Case {
    const char* what;
    glm::mat4 world;
    float mapAt;             // x of the map's centre
    float seenFrom, seenTo;  // the street's x the map holds, in the mesh's space
  };
  const Case cases[] = {
      {"in place", glm::mat4(1), 0, -20, 20},
      {"near the east end", glm::mat4(1), 470, 450, 490},
      {"moved west", glm::translate(glm::mat4(1), {-100, 0, 0}), 0, 80, 120},
      {"stretched", glm::scale(glm::mat4(1), {2, 1, 1}), 100, 40, 60},
  };
  for (const Case& c : cases) {
    std::vector<IndexSpan> spans;
    visibleRuns(runs, c.world, mapAbove(c.mapAt), nullptr, spans);
    ASSERT_FALSE(spans.empty()) << c.what;
    std::uint32_t drawn = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
      drawn += spans[i].count;
      if (i > 0) {  // in order, and neighbours merged
        EXPECT_GT(spans[i].first, spans[i - 1].first + spans[i - 1].count) << c.what;
      }
    }
    EXPECT_LT(drawn, mesh->indices.size() / 4) << c.what;
    // Every tile in the map is drawn.
    for (std::uint32_t index = 0; index < mesh->indices.size(); index += 3) {
      const float x = mesh->positions[mesh->indices[index]].x;
      if (x < c.seenFrom + 1 || x > c.seenTo - 1) continue;
      const bool inSpan = std::any_of(spans.begin(), spans.end(), [&](const IndexSpan& s) {
        return index >= s.first && index < s.first + s.count;
      });
      EXPECT_TRUE(inSpan) << c.what << ": the tile at " << x;
    }
  }
}

TEST(MeshRuns, RunsWhollyBehindAnOccluderAreLeftOut) {
  const MeshRef mesh = street();
  const std::vector<IndexRun> runs = indexRuns(mesh->positions, mesh->indices);
  // At eye height on the street's middle, looking east at a tall wall ten units on.
  CameraView camera;
  camera.position = {0, 2, 0};
  camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  camera.farClip = 400;
  const glm::mat4 viewProj = projectionMatrix(camera, 1.6f) * viewMatrix(camera);
  const Frustum frustum(viewProj);
  OcclusionBuffer occluders;
  occluders.reset(viewProj, camera.position, 640, 400);
  occluders.addOccluder({{10, -1, -200}, {11, 100, 200}}, glm::mat4(1.0f));

  std::vector<IndexSpan> open, walled;
  visibleRuns(runs, glm::mat4(1.0f), frustum, nullptr, open);
  visibleRuns(runs, glm::mat4(1.0f), frustum, &occluders, walled);
  const auto farthest = [&](const std::vector<IndexSpan>& spans) {
    float x = -1e9f;
    for (const IndexSpan& span : spans) {
      for (std::uint32_t i = span.first; i < span.first + span.count; ++i) {
        x = std::max(x, mesh->positions[mesh->indices[i]].x);
      }
    }
    return x;
  };
  EXPECT_GT(farthest(open), 300.0f);  // down the street to the far clip
  // Only the run the wall stands on reaches past it; what is in front of it is all there.
  EXPECT_LT(farthest(walled), 10.0f + static_cast<float>(kTrianglesPerRun) / 2.0f + 1.0f);
  ASSERT_FALSE(walled.empty());
  EXPECT_EQ(walled.front().first, open.front().first);
}

// Where each face of `faces` came from in the mesh's own list.
std::vector<std::size_t> builtPlaces(const Mesh& mesh, const std::vector<std::uint32_t>& faces) {
  std::map<std::array<std::uint32_t, 3>, std::size_t> built;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    built[{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}] = i / 3;
  }
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i + 2 < faces.size(); i += 3) {
    const auto found = built.find({faces[i], faces[i + 1], faces[i + 2]});
    places.push_back(found == built.end() ? SIZE_MAX : found->second);
  }
  return places;
}

TEST(MeshRuns, RunsKeepToOnePlaceYetFacesThatMayTieInDepthKeepTheirOrder) {
  // Two roads far apart, built a stretch of each in turn as road marks are: a stretch of road,
  // then a dash a little above it.
  MeshBuilder b;
  for (int i = 0; i < 200; ++i) {
    const float along = static_cast<float>(i) * 1.5f;
    b.plane({-200, 0.02f, along - 300}, {3, 1.5f}, glm::vec4(0.3f));
    b.plane({-200, 0.035f, along - 300}, {0.3f, 1}, glm::vec4(1));
    b.plane({along - 150, 0.02f, 200}, {1.5f, 3}, glm::vec4(0.3f));
    b.plane({along - 150, 0.035f, 200}, {1, 0.3f}, glm::vec4(1));
  }
  // Two stripes a hundredth apart in height overlapping across the edge of two cells of the
  // grouping (the mesh starts at x = -201.5, so x = 22.5 is one): the later one, in the cell
  // before, is drawn over the other far away, where depth cannot tell them apart. A kerb
  // standing on both, built after them, ties with them where it meets them.
  b.plane({23.2f, 0, 0.5f}, {1.4f, 1}, glm::vec4(1, 0, 0, 1));
  b.plane({22.1f, 0.01f, 0.5f}, {1.1f, 1}, glm::vec4(0, 1, 0, 1));
  b.box({22.45f, 0.1f, 0.5f}, {0.2f, 0.2f, 1}, glm::vec4(0, 0, 1, 1));
  const MeshRef mesh = b.build();
  ASSERT_TRUE(splitIntoRuns(*mesh));
  const std::vector<std::uint32_t> ordered = runOrder(*mesh);
  const std::vector<std::size_t> from = builtPlaces(*mesh, ordered);
  std::vector<std::size_t> sorted = from;
  std::sort(sorted.begin(), sorted.end());
  ASSERT_EQ(sorted.size(), mesh->indices.size() / 3);
  for (std::size_t f = 0; f < sorted.size(); ++f) ASSERT_EQ(sorted[f], f) << "each face once";

  // A run that holds stretches of both roads spans the city between them.
  const auto spanning = [&](const std::vector<std::uint32_t>& faces) {
    int wide = 0;
    for (const IndexRun& run : indexRuns(mesh->positions, faces)) {
      const glm::vec3 extent = run.bounds.max - run.bounds.min;
      wide += std::min(extent.x, extent.z) > 10.0f;
    }
    return wide;
  };
  EXPECT_GT(spanning(mesh->indices), 10);
  EXPECT_LE(spanning(ordered), 2);  // where the faces of one place end and the next's begin

  // Each dash after the road under it, the stripes and the kerb in the order they were built.
  std::vector<std::size_t> at(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) at[from[i]] = i;
  for (std::size_t stretch = 0; stretch < 400; ++stretch) {
    const std::size_t road = stretch * 4, dash = road + 2;
    EXPECT_LT(std::max(at[road], at[road + 1]), std::min(at[dash], at[dash + 1])) << stretch;
  }
  const std::size_t red = 1600, green = 1602, kerb = 1604;
  EXPECT_LT(std::max(at[red], at[red + 1]), std::min(at[green], at[green + 1]));
  for (std::size_t side = kerb; side < from.size(); ++side) {
    EXPECT_LT(std::max(at[green], at[green + 1]), at[side]) << side;
  }
}

}  // namespace
}  // namespace eng
