// Faces that share their corners draw the picture their own corners did: the same triangles in
// the same order and winding, each ending at a corner that carries its face's normal and colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "engine/render/shared_corners.h"
#include "engine/render/top_down.h"

namespace eng {
namespace {

// Checks `shared` (from `indices`) triangle by triangle against the mesh's own corners.
void expectSamePicture(const Mesh& mesh, const std::vector<std::uint32_t>& indices,
                       const std::vector<std::uint32_t>& shared, const CornerSharing& sharing,
                       const char* what) {
  ASSERT_EQ(shared.size(), indices.size()) << what;
  const auto& sources = sharing.sources();
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    std::array<glm::vec3, 3> was{}, now{};
    for (std::size_t k = 0; k < 3; ++k) {
      was[k] = mesh.positions[indices[i + k]];
      ASSERT_LT(shared[i + k], sources.size()) << what;
      now[k] = mesh.positions[sources[shared[i + k]].at];
    }
    // The same corners, turned: winding kept.
    const bool turned = (now[0] == was[0] && now[1] == was[1] && now[2] == was[2]) ||
                        (now[0] == was[1] && now[1] == was[2] && now[2] == was[0]) ||
                        (now[0] == was[2] && now[1] == was[0] && now[2] == was[1]);
    EXPECT_TRUE(turned) << what << ", triangle " << i / 3;
    const std::uint32_t face = sources[shared[i + 2]].face;
    EXPECT_EQ(mesh.normals[face], mesh.normals[indices[i + 2]]) << what << ", triangle " << i / 3;
    EXPECT_EQ(mesh.colors[face], mesh.colors[indices[i + 2]]) << what << ", triangle " << i / 3;
  }
}

TEST(CornerSharing, KeepsEveryFaceWithFewerCorners) {
  struct Case {
    const char* what;
    MeshRef mesh;
    std::size_t mostCorners;
  };
  const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  MeshBuilder twoColours;
  twoColours.box({0, 0, 0}, {1, 1, 1}, red).box({1, 0, 0}, {1, 1, 1}, blue);
  MeshBuilder turned;
  turned.setTransform(glm::rotate(glm::mat4(1), glm::radians(30.0f), {1, 1, 0}));
  turned.cylinder({0, 0, 0}, 1, 2, 10, red);
  const Case cases[] = {
      {"a box", MeshBuilder().box({0, 0, 0}, {2, 3, 4}, red).build(), 12},
      {"two boxes of two colours touching", twoColours.build(), 24},
      {"a turned cylinder", turned.build(), std::size_t{10} * 4},
      {"a sphere", MeshBuilder().sphere({0, 1, 0}, 1, 5, 8, blue).build(), std::size_t{5} * 8 * 2},
  };
  for (const Case& c : cases) {
    CornerSharing sharing(*c.mesh);
    const std::vector<std::uint32_t> whole = sharing.triangles(c.mesh->indices);
    expectSamePicture(*c.mesh, c.mesh->indices, whole, sharing, c.what);
    EXPECT_LE(sharing.sources().size(), c.mostCorners) << c.what;
    EXPECT_LT(sharing.sources().size(), c.mesh->vertexCount()) << c.what;
    // The faces seen from above are some of the same triangles: they need no corner more.
    const std::size_t corners = sharing.sources().size();
    const std::vector<std::uint32_t> top = facesSeenFromAbove(*c.mesh);
    expectSamePicture(*c.mesh, top, sharing.triangles(top), sharing, c.what);
    EXPECT_EQ(sharing.sources().size(), corners) << c.what;
  }
}

TEST(CornerSharing, LeavesOutTrianglesPastTheVertices) {
  MeshRef box = MeshBuilder().box({0, 0, 0}, {1, 1, 1}, glm::vec4(1)).build();
  Mesh broken = *box;
  broken.indices.insert(broken.indices.end(), {0, 1, 999});
  CornerSharing sharing(broken);
  EXPECT_EQ(sharing.triangles(broken.indices).size(), box->indices.size());
}

}  // namespace
}  // namespace eng
