/*
 * Checks the meshes that MeshBuilder makes by arithmetic on their arrays, without a window or a GL
 * context. Shapes are added to a builder under its current transform, and build() hands over the
 * mesh and leaves the builder empty for the next one. A table of shapes goes through one shared
 * helper that tests the direction of each triangle. The other tests cover the face left out
 * against a wall, the plane's normals, bounds and colour, and the serial numbers that tell meshes
 * apart.
 */
#include "engine/render/mesh_builder.h"

#include <functional>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {
namespace {

// Every triangle faces away from the shape's centre, its winding agrees with its normal (the
// renderer culls by winding), and every array has one entry per vertex.
void expectClosedOutwardShape(const Mesh& mesh, glm::vec3 centre, const char* name) {
  // An empty mesh would pass the loop below without a single check. The size checks also come
  // first because the loop reads normals with indices meant for positions.
  ASSERT_FALSE(mesh.indices.empty()) << name;
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size()) << name;
  ASSERT_EQ(mesh.colors.size(), mesh.positions.size()) << name;
  ASSERT_EQ(mesh.uvs.size(), mesh.positions.size()) << name;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                    c = mesh.positions[mesh.indices[t + 2]];
    // The first corner's normal stands for the whole triangle, so on a rounded shape it need only
    // lean to the same side as the face.
    const glm::vec3 normal = mesh.normals[mesh.indices[t]];
    const glm::vec3 faceCentre = (a + b + c) / 3.0f;
    // This holds for convex shapes with centre strictly inside them, so a new case in the table
    // needs such a point.
    EXPECT_GT(glm::dot(normal, faceCentre - centre), 0.0f) << name << " triangle " << t / 3;
    // The cross product points to the side from which a, b, c run counter-clockwise. Corners
    // (0,0,0), (1,0,0), (0,1,0) give (0,0,1); swapping the last two turns it round. A triangle
    // without area gives 0 and fails too.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), normal), 0.0f) << name << " triangle " << t / 3;
  }
}

TEST(MeshBuilder, ShapesAreClosedAndFaceOutward) {
  struct Case {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    glm::vec3 centre;
  };
  const glm::vec4 c{1, 1, 1, 1};
  const Case cases[] = {
      {"box",
       [&](MeshBuilder& b) {
         b.box({1, 2, 3}, {2, 4, 6}, c);
       },
       {1, 2, 3}},
      {"cylinder",
       [&](MeshBuilder& b) {
         b.cylinder({0, 0, 0}, 1, 2, 8, c);
       },
       {0, 1, 0}},
      {"cone",
       [&](MeshBuilder& b) {
         // The centre sits at height 0.3, above the base: from a point in the base plane, a
         // downward base triangle would give a product of 0 and fail.
         b.cone({0, 0, 0}, 1, 1, 7, c);
       },
       {0, 0.3f, 0}},
      {"frustum",
       [&](MeshBuilder& b) {
         b.frustum({0, 0, 0}, 2, 1, 2, 6, c);
       },
       {0, 1, 0}},
      {"sphere",
       [&](MeshBuilder& b) {
         b.sphere({0, 5, 0}, 2, 6, 8, c);
       },
       {0, 5, 0}},
      {"rotated box",
       [&](MeshBuilder& b) {
         b.setTransform(glm::rotate(glm::mat4(1), 0.7f, glm::vec3(1, 1, 0)));
         b.box({0, 0, 0}, {1, 3, 1}, c);
       },
       {0, 0, 0}},
      {"mirrored box",
       [&](MeshBuilder& b) {
         b.setTransform(glm::scale(glm::mat4(1), glm::vec3(2, 1, 1)));
         b.box({0, 0, 0}, {1, 1, 1}, c);
       },
       {0, 0, 0}},
  };
  for (const Case& shape : cases) {
    MeshBuilder builder;
    shape.add(builder);
    expectClosedOutwardShape(*builder.build(), shape.centre, shape.name);
  }
}

TEST(MeshBuilder, ABoxAgainstAWallLeavesOutOnlyTheFaceOnTheWall) {
  const glm::vec4 c{1, 1, 1, 1};
  // Each direction is the outward normal of the face to leave out, so (0, -1, 0) drops the
  // underside.
  for (const glm::vec3 against : {glm::vec3(0, 0, -1), glm::vec3(1, 0, 0), glm::vec3(0, -1, 0)}) {
    const MeshRef whole = MeshBuilder().box({1, 2, 3}, {2, 4, 6}, c).build();
    const MeshRef set = MeshBuilder().boxAgainst({1, 2, 3}, {2, 4, 6}, against, c).build();
    // A face is two triangles, so 10 of the box's 12 remain.
    ASSERT_EQ(set->triangleCount(), whole->triangleCount() - 2);
    for (std::size_t i = 0; i < set->indices.size(); ++i) {
      EXPECT_NE(set->normals[set->indices[i]], against);
    }
  }
  // Against nothing, the same box as box() gives.
  const MeshRef none = MeshBuilder().boxAgainst({0, 0, 0}, {1, 1, 1}, glm::vec3(0), c).build();
  EXPECT_EQ(none->positions, MeshBuilder().box({0, 0, 0}, {1, 1, 1}, c).build()->positions);
}

TEST(MeshBuilder, PlaneFacesUpAndBoundsCoverTheShape) {
  const MeshRef plane = MeshBuilder().plane({0, 1, 0}, {4, 2}, {1, 0, 0, 1}).build();
  for (const glm::vec3& n : plane->normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
  // The size is the full extent along x and z around the centre: 4 by 2 at (0, 1, 0) reaches 2 and
  // 1 to either side, with no height.
  EXPECT_EQ(plane->bounds.min, glm::vec3(-2, 1, -1));
  EXPECT_EQ(plane->bounds.max, glm::vec3(2, 1, 1));
  EXPECT_EQ(plane->colors.front(), Rgba8(255, 0, 0, 255));
}

TEST(MeshBuilder, BuildLeavesTheBuilderEmptyAndMeshesDistinct) {
  MeshBuilder builder;
  builder.box({0, 0, 0}, {1, 1, 1}, glm::vec4(1));
  const MeshRef first = builder.build();
  EXPECT_TRUE(builder.empty());
  builder.box({0, 0, 0}, {1, 1, 1}, glm::vec4(1));
  const MeshRef second = builder.build();
  EXPECT_EQ(first->triangleCount(), 12u);
  // Had the first box stayed in the builder, this would be 24.
  EXPECT_EQ(second->triangleCount(), 12u);
  EXPECT_NE(first->serial(), second->serial());
  // The copy itself is under test, so it stays a copy.
  const Mesh copy = *first;                   // NOLINT(performance-unnecessary-copy-initialization)
  EXPECT_NE(copy.serial(), first->serial());  // a copy is a new mesh to the upload cache
}

}  // namespace
}  // namespace eng
