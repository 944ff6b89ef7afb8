// A scene drawn end to end: components, the render system, the GL renderer, an offscreen window.

#include "engine/platform/offscreen_fixture.h"
#include "engine/scene/mesh_renderer.h"
#include "scene_fixture.h"

namespace eng::test {
namespace {

using OffscreenScene = OffscreenTest;

// This fixture brings the window but no world, so the test makes its own. The sink draws during
// eng::frame and keeps the pixels for the checks after it.
TEST_F(OffscreenScene, RedCubeInFrontOfTheMainCameraFillsTheCentre) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  SceneRenderSystem& system = SceneRenderSystem::of(world);
  system.setScreenSize({kWidth, kHeight});
  Image image;
  system.setSink([&](const FrameData& frame) { image = draw(frame); });

  GameObject& cameraObject = eng::createObject(world, "Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition({0, 0, -5});
  cameraObject.addComponent<Camera>();
  eng::createObject(world, "cube").addComponent<MeshRenderer>(cubeMesh({1, 0, 0, 1}));

  eng::frame(world, 1.0f / 60);
  // Stops here if the sink never delivered a picture, before any pixel is read.
  ASSERT_EQ(image.width, kWidth);
  EXPECT_TRUE(isRed(image.pixel(kWidth / 2, kHeight / 2)));
  // A corner that is not red rules out a picture that is red all over.
  EXPECT_FALSE(isRed(image.pixel(2, 2)));
}

}  // namespace
}  // namespace eng::test
