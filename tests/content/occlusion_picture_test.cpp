// Leaving out what the city's buildings hide, laying their occluder boxes into depth before the
// meshes, and leaving out of the shadow map the windows the buildings hide from the sun, change
// no pixel: real levels drawn offscreen from the follow camera and from views turned round it,
// above the street and down at eye height, with occlusion culling on and off.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "city_level.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/scene_render_system.h"

namespace {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 400;

struct Views {
  int level;
  int quality;
};

class OcclusionPicture : public ::testing::TestWithParam<Views> {
 protected:
  void SetUp() override {
    content::test::quietCityRuns();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    eng::WindowConfig config;
    config.offscreen = true;
    config.width = kPictureWidth;
    config.height = kPictureHeight;
    std::string error;
    window_ = eng::Window::open(config, &error);
    ASSERT_NE(window_, nullptr) << error;
    eng::RenderOptions options;
    options.quality = GetParam().quality;
    options.cacheMapViews = false;  // both draw every camera afresh
    culling_ = eng::GlRenderer::create(options, &error);
    options.occlusionCulling = false;
    plain_ = eng::GlRenderer::create(options, &error);
    ASSERT_TRUE(culling_ && plain_) << error;
  }

  // Draws `frame` both ways; the pixels must match. The items the culling left out.
  int compare(const eng::FrameData& frame, const std::string& view) {
    plain_->render(frame, kPictureWidth, kPictureHeight);
    const eng::Image expected = plain_->readPixels(kPictureWidth, kPictureHeight);
    culling_->render(frame, kPictureWidth, kPictureHeight);
    const eng::Image drawn = culling_->readPixels(kPictureWidth, kPictureHeight);
    int differing = 0;
    for (std::size_t i = 0; i < drawn.rgba.size(); i += 4) {
      if (drawn.rgba[i] != expected.rgba[i] || drawn.rgba[i + 1] != expected.rgba[i + 1] ||
          drawn.rgba[i + 2] != expected.rgba[i + 2]) {
        ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << view;
    EXPECT_GT(culling_->stats().triangles, 0) << view;
    EXPECT_GT(culling_->stats().occluderBoxes, 0) << view;
    EXPECT_EQ(plain_->stats().occluderBoxes, 0) << view;
    shadowTriangles_ += culling_->stats().shadowTriangles;
    plainShadowTriangles_ += plain_->stats().shadowTriangles;
    return culling_->stats().occluded;
  }

  long long shadowTriangles_ = 0, plainShadowTriangles_ = 0;

  std::unique_ptr<eng::Window> window_;
  std::unique_ptr<eng::GlRenderer> culling_, plain_;
};

TEST_P(OcclusionPicture, EveryViewIsTheSameWithAndWithoutCulling) {
  const eng::WorldHandle world = content::test::loadCityLevel(0, GetParam().level);
  content::test::runFrames(*world, 30);
  content::test::closeBriefing(*world);
  content::test::runFrames(*world, 60);
  const eng::FrameData frame = eng::SceneRenderSystem::of(*world).collect();
  int occluded = 0;
  int views = 0;
  for (const float height : {0.0f, 1.8f}) {  // 0: where the follow camera is
    for (int turn = 0; turn < 6; ++turn) {
      eng::FrameData turned = frame;
      for (eng::CameraView& camera : turned.cameras) {
        if (camera.orthographic) continue;
        if (height > 0.0f) {
          camera.position.y = height;
          camera.rotation = glm::quat(1, 0, 0, 0);  // level, looking along the street
        }
        camera.rotation =
            glm::angleAxis(glm::radians(60.0f * static_cast<float>(turn)), glm::vec3(0, 1, 0)) *
            camera.rotation;
      }
      const std::string from = height > 0.0f ? "at eye height" : "from the follow camera";
      occluded += compare(turned, from + ", turned " + std::to_string(60 * turn) + " degrees");
      ++views;
    }
  }
  // The follow camera looks down a street lined with buildings: much is hidden.
  EXPECT_GT(occluded, 20 * views);
  if (GetParam().quality >= 1) {  // with shadows: one in twenty of their triangles is spared
    EXPECT_LT(shadowTriangles_ * 20, plainShadowTriangles_ * 19);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, OcclusionPicture,
                         ::testing::Values(Views{1, 1}, Views{12, 0}, Views{12, 1}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) + "Quality" +
                                  std::to_string(info.param.quality);
                         });

}  // namespace
