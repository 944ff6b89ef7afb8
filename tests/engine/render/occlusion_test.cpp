// The occlusion buffer: what stands wholly behind a solid box is hidden, anything that may show
// a pixel past its edge, in front of it or through the near plane is not.

#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera_view.h"
#include "engine/render/mesh_builder.h"

namespace eng {
namespace {

// The cast to float in the aspect ratio matters: 640 / 400 is 1.6, while whole-number division
// would give 1.
constexpr int kWidth = 640;
constexpr int kHeight = 400;

// Size is the full extent, halved to each side of the centre: the wall at z = 10, one unit thick,
// runs from z = 9.5 to 10.5.
Bounds boxAround(glm::vec3 centre, glm::vec3 size) {
  return {centre - size * 0.5f, centre + size * 0.5f};
}

// A camera at the origin looking along +Z at a wall 10 wide and 10 high, 10 units away.
OcclusionBuffer wallAhead() {
  const CameraView camera;
  const glm::mat4 viewProj =
      projectionMatrix(camera, static_cast<float>(kWidth) / kHeight) * viewMatrix(camera);
  OcclusionBuffer buffer;
  // The view is set before the occluder goes in, and it is the one every later query on the
  // returned buffer is judged by.
  buffer.reset(viewProj, camera.position, kWidth, kHeight);
  buffer.addOccluder(boxAround({0, 0, 10}, {10, 10, 1}), glm::mat4(1));
  return buffer;
}

struct Case {
  const char* what;
  glm::vec3 centre, size;
  bool hidden;
};

TEST(Occlusion, HidesOnlyWhatIsWhollyBehindTheWall) {
  const OcclusionBuffer buffer = wallAhead();
  // Dividing x by z tells where an edge lands in the view. The wall's front edge lands at 5 / 9.5
  // = 0.53. The big box reaches only 6 / 29.5 = 0.20, the straddling one runs from 9 / 21 = 0.43
  // to 11 / 19 = 0.58, and the one beside starts at 13.5 / 20.5 = 0.66. The later rows turn on
  // depth: the box reaching through starts at z = 8, before the wall's face at 9.5, and a wall at
  // its own depth must not hide itself.
  const Case cases[] = {
      {"behind the middle", {0, 0, 20}, {1, 1, 1}, true},
      {"far behind, near the edge", {0, 8, 40}, {1, 1, 1}, true},
      {"big, behind", {0, 0, 30}, {12, 12, 1}, true},
      {"straddling the wall's edge", {10, 0, 20}, {2, 2, 2}, false},
      {"beside the wall", {14, 0, 20}, {1, 1, 1}, false},
      {"in front of the wall", {0, 0, 5}, {1, 1, 1}, false},
      {"reaching through the wall", {0, 0, 10}, {1, 1, 4}, false},
      {"through the near plane", {0, 0, 0}, {1, 1, 1}, false},
      {"the wall itself", {0, 0, 10}, {10, 10, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buffer.hidden(boxAround(c.centre, c.size), glm::mat4(1)), c.hidden) << c.what;
  }
}

TEST(Occlusion, PlacedBoxesCountWhereTheyArePlaced) {
  const OcclusionBuffer buffer = wallAhead();
  // Centred on the origin, round the camera itself, so the matrix alone decides the answers below.
  const Bounds unit = boxAround({0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(buffer.hidden(unit, glm::translate(glm::mat4(1), {0, 0, 20})));
  EXPECT_FALSE(buffer.hidden(unit, glm::translate(glm::mat4(1), {14, 0, 20})));
  // Scaled up past the wall's edge.
  EXPECT_FALSE(buffer.hidden(
      unit, glm::scale(glm::translate(glm::mat4(1), {0, 0, 30}), glm::vec3(30, 1, 1))));
}

TEST(Occlusion, NothingIsHiddenByABoxTheEyeIsInOrThatReachesBehindIt) {
  const CameraView camera;
  const glm::mat4 viewProj =
      projectionMatrix(camera, static_cast<float>(kWidth) / kHeight) * viewMatrix(camera);
  const Bounds behind = boxAround({0, 0, 20}, {1, 1, 1});
  // Both boxes contain the eye, and their far sides, at z = 15 and z = 11, lie before the tested
  // box at 19.5. Drawing those sides as occluders would wrongly hide it.
  for (const Bounds& occluder : {boxAround({0, 0, 0}, {30, 30, 30}),     // round the eye
                                 boxAround({0, 0, 5}, {10, 10, 12})}) {  // past the near plane
    // A new buffer for each box, so neither result leans on the other's occluder.
    OcclusionBuffer buffer;
    buffer.reset(viewProj, camera.position, kWidth, kHeight);
    buffer.addOccluder(occluder, glm::mat4(1));
    EXPECT_FALSE(buffer.hidden(behind, glm::mat4(1)));
  }
}

TEST(Occlusion, TheBuilderPutsTheOccluderJustInsideItsBox) {
  const MeshRef mesh = MeshBuilder()
                           .setTransform(glm::translate(glm::mat4(1), {5, 0, 0}))
                           .occludingBox({0, 2, 0}, {4, 4, 6}, glm::vec4(1))
                           .box({0, 5, 0}, {1, 1, 1}, glm::vec4(1))
                           .build();
  // The occluder is in the mesh's space with the builder's transform applied: x from 3 to 7 after
  // the move by 5, drawn in by 0.02 on each side checked. The plain box on top does not stretch
  // it.
  ASSERT_TRUE(mesh->occluder.has_value());
  const Bounds& box = *mesh->occluder;
  EXPECT_NEAR(box.min.x, 3.02f, 1e-5f);
  EXPECT_NEAR(box.max.x, 6.98f, 1e-5f);
  EXPECT_NEAR(box.min.y, 0.02f, 1e-5f);
  EXPECT_NEAR(box.max.z, 2.98f, 1e-5f);
  EXPECT_FALSE(MeshBuilder().box({0, 0, 0}, {1, 1, 1}, glm::vec4(1)).build()->occluder);
}

}  // namespace
}  // namespace eng
