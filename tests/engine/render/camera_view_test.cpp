/*
 * Checks the camera maths and the culling on plain numbers, with no window or renderer. Points are
 * projected to viewport fractions and to pixels, and one is turned back into a ray, which ties the
 * two directions together. The culling test then runs a list of cubes through the same kind of
 * camera and compares the surviving indices.
 */
#include "engine/render/camera_view.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/culling.h"
#include "engine/render/mesh_builder.h"

namespace eng {
namespace {

TEST(CameraView, IdentityLooksAlongPlusZWithXRightAndYUp) {
  for (const bool ortho : {false, true}) {
    CameraView camera;
    camera.orthographic = ortho;
    const glm::vec3 ahead = worldToViewport(camera, 1.6f, {0, 0, 10});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
    // The third component is the distance ahead in world units, not a depth-buffer value, and it
    // turns negative behind the camera. The same holds for both projections.
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(worldToViewport(camera, 1.6f, {1, 0, 10}).x, 0.5f) << ortho;
    EXPECT_GT(worldToViewport(camera, 1.6f, {0, 1, 10}).y, 0.5f) << ortho;
    EXPECT_LT(worldToViewport(camera, 1.6f, {0, 0, -10}).z, 0.0f) << ortho;
  }
}

TEST(CameraView, TurnedCameraFollowsItsRotation) {
  CameraView camera;
  camera.position = {5, 0, 0};
  camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // yaw right: +X
  const glm::vec3 forward = cameraForward(camera);
  EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
  const glm::vec3 ahead = worldToViewport(camera, 1.0f, {15, 0, 0});
  EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  // Turned right, +Z world is on the camera's left.
  EXPECT_LT(worldToViewport(camera, 1.0f, {15, 0, 3}).x, 0.5f);
}

TEST(CameraView, ViewportAndScreenRoundTrip) {
  CameraView camera;
  camera.position = {1, 2, 3};
  camera.rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
  camera.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
  // The fractions scale by the window size: 0.5 * 800 = 400 and 0.25 * 400 = 100.
  const PixelRect r = viewportPixels(camera, 800, 400);
  EXPECT_EQ(r.x, 400);
  EXPECT_EQ(r.y, 100);
  EXPECT_EQ(r.width, 400);
  EXPECT_EQ(r.height, 200);
  const glm::vec3 target{2, -3, 20};
  const glm::vec3 screen = worldToScreen(camera, 800, 400, target);
  // The target is to the right of the camera, so its pixel must lie beyond the viewport's left
  // edge at 400, which shows that the offset is included.
  EXPECT_GT(screen.x, 400);
  const Ray ray = screenPointToRay(camera, 800, 400, glm::vec2(screen));
  // The direction is measured from the ray's own origin, so the check does not assume that the ray
  // starts at the camera position. A dot product of 1 means that both unit vectors agree.
  const glm::vec3 toTarget = glm::normalize(target - ray.origin);
  EXPECT_NEAR(glm::dot(ray.direction, toTarget), 1.0f, 1e-4f);
}

TEST(CameraView, OutOfRangeViewportsAreClamped) {
  CameraView camera;
  // The rectangle is cut at the window edges, not shifted: x from -0.5 to 0.5 keeps 0 to 0.5, and
  // y from 0.8 to 1.3 keeps 0.8 to 1.
  camera.viewport = {-0.5f, 0.8f, 1.0f, 0.5f};
  const PixelRect r = viewportPixels(camera, 100, 100);
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.width, 50);
  EXPECT_EQ(r.y, 80);
  EXPECT_EQ(r.height, 20);
}

TEST(Culling, KeepsWhatTheCameraCanSee) {
  const MeshRef cube = MeshBuilder().box({0, 0, 0}, {1, 1, 1}, glm::vec4(1)).build();
  const auto item = [&](glm::vec3 p, int layer = 0, float scale = 1.0f) {
    DrawItem d;
    d.mesh = cube;
    d.layer = layer;
    d.world = glm::scale(glm::translate(glm::mat4(1), p), glm::vec3(scale));
    return d;
  };
  CameraView camera;
  camera.farClip = 100;
  // Clears bit 3 alone, so layer 3 is hidden and the other layers stay visible.
  camera.layerMask = ~(1u << 3);
  camera.layerCullDistances[4] = 20;
  const std::vector<DrawItem> items = {
      item({0, 0, 10}),          // 0 ahead
      item({0, 0, -10}),         // 1 behind
      item({0, 0, 150}),         // 2 past the far plane
      item({0, 0, 10}, 3),       // 3 masked layer
      item({0, 0, 15}, 4),       // 4 within its layer's distance
      item({0, 0, 30}, 4),       // 5 beyond it
      item({40, 0, 10}),         // 6 far off to the side
      item({40, 0, 10}, 0, 80),  // 7 off to the side but big enough to reach in
      item({0, 0, -0.2f}),       // 8 straddling the camera
  };
  // Indices come back in input order. Item 7 is centred 40 to the side, but its half size is also
  // 40, so it reaches the view axis. Culling by centre alone would lose it.
  EXPECT_EQ(visibleItems(items, camera, 1.5f), (std::vector<std::uint32_t>{0, 4, 7, 8}));
  // An item without a mesh is left out even though nothing else rules it out.
  DrawItem empty;
  EXPECT_TRUE(visibleItems({empty}, camera, 1.5f).empty());
}

}  // namespace
}  // namespace eng
