// Camera lookups and the conversions between world, viewport and screen.

#include <cmath>

#include "scene_fixture.h"

namespace eng::test {
namespace {

using CameraLookup = SceneTest;

TEST_F(CameraLookup, MainCameraIsTheFirstLiveCameraTaggedMainCamera) {
  camera("untagged");
  Camera& hidden = camera("hidden", vec3(0), "MainCamera");
  hidden.gameObject().setActive(false);
  Camera& disabled = camera("disabled", vec3(0), "MainCamera");
  disabled.setEnabled(false);
  Camera& first = camera("first", vec3(0), "MainCamera");
  Camera& second = camera("second", vec3(0), "MainCamera");
  EXPECT_EQ(mainCamera(world), &first);

  // Order is the scene's, not the order cameras went live in.
  first.setEnabled(false);
  first.setEnabled(true);
  EXPECT_EQ(mainCamera(world), &first);

  hidden.gameObject().setActive(true);
  EXPECT_EQ(mainCamera(world), &hidden);
  hidden.gameObject().setTag("Untagged");
  EXPECT_EQ(mainCamera(world), &first);

  eng::destroy(world, first.gameObject());
  eng::frame(world, 0.01f);  // destruction happens at the end of the frame
  EXPECT_EQ(mainCamera(world), &second);
  second.gameObject().setActive(false);
  EXPECT_EQ(mainCamera(world), nullptr);
  EXPECT_EQ(allCameras(world).size(), 2u);  // "untagged" and "hidden"
}

TEST_F(CameraLookup, CopiedCameraIsItsOwnLiveCamera) {
  Camera& original = camera("cam", vec3(0), "MainCamera");
  original.setFieldOfView(40);
  GameObject& copy = eng::instantiate(world, original.gameObject());
  const auto cameras = allCameras(world);
  ASSERT_EQ(cameras.size(), 2u);
  EXPECT_EQ(cameras[1], copy.getComponent<Camera>());
  EXPECT_EQ(cameras[1]->fieldOfView(), 40);
  eng::destroy(world, original.gameObject());
  eng::frame(world, 0.01f);
  EXPECT_EQ(mainCamera(world), copy.getComponent<Camera>());
}

class CameraProjection : public SceneTest {
 protected:
  // Identity rotation at the origin: looking along +Z on a 1280 x 720 screen.
  Camera& cam = camera("cam");
  const float aspect = 1280.0f / 720.0f;
  const float tanHalfFov = std::tan(glm::radians(30.0f));
};

TEST_F(CameraProjection, WorldToViewportMatchesHandComputedPoints) {
  struct Case {
    const char* name;
    bool orthographic;
    vec3 world;
    vec3 viewport;
  };
  const Case cases[] = {
      {"centre of the view", false, {0, 0, 10}, {0.5f, 0.5f, 10}},
      {"10 ahead, 1 right",
       false,
       {1, 0, 10},
       {0.5f + 0.5f * 0.1f / (tanHalfFov * aspect), 0.5f, 10}},
      {"10 ahead, 2 up", false, {0, 2, 10}, {0.5f, 0.5f + 0.5f * 0.2f / tanHalfFov, 10}},
      {"behind the camera", false, {0, 0, -4}, {0.5f, 0.5f, -4}},
      // Orthographic size 5: half the view height is 5 units at any distance.
      {"orthographic centre", true, {0, 0, 50}, {0.5f, 0.5f, 50}},
      {"orthographic 2 right, 1 up", true, {2, 1, 10}, {0.5f + 0.5f * 2 / (5 * aspect), 0.6f, 10}},
  };
  for (const Case& c : cases) {
    cam.setOrthographic(c.orthographic);
    cam.setOrthographicSize(5);
    const vec3 v = cam.worldToViewportPoint(c.world);
    EXPECT_NEAR(v.x, c.viewport.x, 1e-4f) << c.name;
    EXPECT_NEAR(v.y, c.viewport.y, 1e-4f) << c.name;
    EXPECT_NEAR(v.z, c.viewport.z, 1e-4f) << c.name;
  }
}

TEST_F(CameraProjection, FollowsTheObjectsPoseAndTheScreenSize) {
  // Turned to look along +X from (5, 0, 0): a point 10 ahead sits in the middle.
  cam.transform().setPosition({5, 0, 0});
  cam.transform().setEulerAngles({0, 90, 0});
  const vec3 v = cam.worldToViewportPoint({15, 0, 0});
  EXPECT_NEAR(v.x, 0.5f, 1e-4f);
  EXPECT_NEAR(v.z, 10, 1e-4f);
  // 1 to the camera's right is world -Z here.
  EXPECT_GT(cam.worldToViewportPoint({15, 0, -1}).x, 0.5f);

  // A square screen makes a point 1 right of centre land farther out than on 16:9.
  const float wide = cam.worldToViewportPoint({15, 0, -1}).x;
  system().setScreenSize({720, 720});
  EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
  EXPECT_NEAR(cam.worldToViewportPoint({15, 0, -1}).x, 0.5f + 0.5f * 0.1f / tanHalfFov, 1e-4f);
  EXPECT_GT(cam.worldToViewportPoint({15, 0, -1}).x, wide);
}

TEST_F(CameraProjection, ScreenPointsUseTheViewportRectangle) {
  cam.setRect({0.5f, 0.0f, 0.5f, 0.5f});  // bottom-right quarter: 640 x 360 pixels from (640, 0)
  const PixelRect r = cam.pixelRect();
  EXPECT_EQ(r.x, 640);
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.width, 640);
  EXPECT_EQ(r.height, 360);
  const vec3 centre = cam.worldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 960, 1e-2f);
  EXPECT_NEAR(centre.y, 180, 1e-2f);
  // The quarter has the screen's aspect, so the 1-right point keeps its viewport x.
  const vec3 right = cam.worldToScreenPoint({1, 0, 10});
  EXPECT_NEAR(right.x, 640 + 640 * (0.5f + 0.5f * 0.1f / (tanHalfFov * aspect)), 1e-2f);
}

TEST_F(CameraProjection, ScreenPointToRayStartsOnTheNearPlaneThroughThePixel) {
  cam.transform().setPosition({0, 2, 0});
  const Ray centre = cam.screenPointToRay({640, 360});
  EXPECT_NEAR(glm::distance(centre.origin, vec3(0, 2, cam.nearClipPlane())), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(centre.direction, vec3(0, 0, 1)), 0, 1e-4f);

  // The ray through a point's screen position passes through the point, in both projections.
  for (const bool orthographic : {false, true}) {
    cam.setOrthographic(orthographic);
    const vec3 target(3, -1, 20);
    const vec3 screen = cam.worldToScreenPoint(target);
    const Ray ray = cam.screenPointToRay(vec2(screen));
    const vec3 nearest = ray.origin + ray.direction * glm::dot(target - ray.origin, ray.direction);
    EXPECT_LT(glm::distance(nearest, target), 1e-3f) << (orthographic ? "ortho" : "perspective");
    // And the viewport point converts back to the same world point.
    const vec3 back = cam.viewportToWorldPoint(cam.worldToViewportPoint(target));
    EXPECT_LT(glm::distance(back, target), 1e-3f) << (orthographic ? "ortho" : "perspective");
    const vec3 fromScreen = cam.screenToWorldPoint(screen);
    EXPECT_LT(glm::distance(fromScreen, target), 1e-3f) << (orthographic ? "ortho" : "perspective");
  }
}

// A jolt moves what the camera sees, never its object: whatever places the camera keeps the
// pose it set. It adds up to full at most and dies away in unscaled time, paused or not.
TEST_F(CameraProjection, AShakeMovesTheViewNotTheObjectAndDiesAway) {
  cam.transform().setPosition({1, 2, 3});
  const vec3 ahead{1, 2, 13};
  eng::frame(world, 1.0f / 60);
  EXPECT_EQ(cam.shakeAmount(), 0);
  cam.shake(0.6f);
  cam.shake(0.7f);
  EXPECT_FLOAT_EQ(cam.shakeAmount(), 1);
  eng::timeOf(world).setScale(0);  // paused: the jolt still settles
  float moved = 0;
  for (int i = 0; i < 10; ++i) {
    eng::frame(world, 1.0f / 60);
    const vec3 v = cam.worldToViewportPoint(ahead);
    moved = std::max(moved, std::abs(v.x - 0.5f) + std::abs(v.y - 0.5f));
    EXPECT_EQ(cam.transform().position(), vec3(1, 2, 3));
  }
  EXPECT_GT(moved, 0.005f);
  eng::frame(world, 1.0f / Camera::kShakeFade);  // the rest of it, in one long frame
  EXPECT_EQ(cam.shakeAmount(), 0);
  const vec3 v = cam.worldToViewportPoint(ahead);
  EXPECT_NEAR(v.x, 0.5f, 1e-5f);
  EXPECT_NEAR(v.y, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace eng::test
