// The ten dinosaur models side by side, seen from their left, drawn offscreen. Each must put a
// sizeable figure on screen in its own colours; the picture is kept in the temp folder
// (stomp-dino-gallery.png) for a look at the silhouettes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/city/city_lighting.h"
#include "content/dinos/dino_model.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_render_system.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 500;
constexpr float kSpacing = 13;

TEST(DinoGallery, EveryModelStandsOutFromTheBackground) {
  eng::setLogEcho(false);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::World world;
  eng::SceneRenderSystem& render = eng::SceneRenderSystem::of(world);
  render.setScreenSize({kWidth, kHeight});
  content::buildCityLighting(world);
  eng::GameObject& rack = world.createObject("Gallery");
  for (int i = 0; i < content::kDinoCount; ++i) {
    eng::GameObject& model = content::buildDinoModel(world, rack.transform(), i);
    // Two rows, so each figure is large enough to judge.
    model.transform().setPosition(
        {kSpacing * static_cast<float>(i % 5) - 2 * kSpacing, i < 5 ? 9.5f : 0.0f, 0});
    model.setActive(true);
  }
  eng::GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition({0, 8, -48});
  cameraObject.transform().lookAt({0, 7, 0});
  cameraObject.addComponent<eng::Camera>().setFieldOfView(40);

  eng::WindowConfig config;
  config.offscreen = true;
  config.width = kWidth;
  config.height = kHeight;
  std::string error;
  auto window = eng::Window::open(config, &error);
  ASSERT_NE(window, nullptr) << error;
  auto renderer = eng::GlRenderer::create({}, &error);
  ASSERT_NE(renderer, nullptr) << error;
  renderer->render(render.collect(), kWidth, kHeight);
  const eng::Image image = renderer->readPixels(kWidth, kHeight);
  ASSERT_EQ(image.width, kWidth);
  const std::string path =
      (std::filesystem::temp_directory_path() / "stomp-dino-gallery.png").string();
  EXPECT_TRUE(eng::writePng(path, image));

  // Each model's column holds a good share of pixels that are not sky.
  const glm::u8vec4 sky = image.pixel(2, 2);
  for (int i = 0; i < content::kDinoCount; ++i) {
    const int column = kWidth / 10 + (i % 5) * kWidth / 5;
    const int rowFrom = i < 5 ? kHeight / 8 : kHeight / 2;
    int figure = 0;
    for (int y = rowFrom; y < rowFrom + kHeight * 3 / 8; ++y) {
      for (int x = column - 60; x < column + 60; x += 4) {
        const glm::u8vec4 p = image.pixel(x, y);
        figure +=
            std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b) > 60 ? 1 : 0;
      }
    }
    EXPECT_GT(figure, 300) << content::dinoLooks()[static_cast<std::size_t>(i)].name;
  }
}

}  // namespace
