// A big mesh drawn in runs of triangles: only the runs a view can see, in the mesh's own order.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera_view.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_runs.h"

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
    visibleRuns(runs, c.world, mapAbove(c.mapAt), spans);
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

}  // namespace
}  // namespace eng
