// The ten dinosaur models side by side, seen from their left, drawn offscreen. Each must put a
// sizeable figure on screen in its own colours; the picture is kept in the temp folder
// (stomp-dino-gallery.png) for a look at the silhouettes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/city/city_lighting.h"
#include "content/dinos/dino_model.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_render_system.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 500;
constexpr float kSpacing = 13;

// Draws the world offscreen and keeps the picture in the temp folder under `file`.
eng::Image renderOffscreen(eng::World& world, int width, int height, const char* file,
                           int quality = 1) {
  eng::WindowConfig config;
  config.offscreen = true;
  config.width = width;
  config.height = height;
  std::string error;
  auto window = eng::Window::open(config, &error);
  EXPECT_NE(window, nullptr) << error;
  eng::RenderOptions options;
  options.quality = quality;
  auto renderer = eng::GlRenderer::create(options, &error);
  EXPECT_NE(renderer, nullptr) << error;
  if (!window || !renderer) return {};
  renderer->render(eng::SceneRenderSystem::of(world).collect(), width, height);
  eng::Image image = renderer->readPixels(width, height);
  EXPECT_TRUE(eng::writePng((std::filesystem::temp_directory_path() / file).string(), image));
  return image;
}

bool isFigure(glm::u8vec4 p, glm::u8vec4 sky) {
  return std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b) > 60;
}

class DinoGallery : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
};

TEST_F(DinoGallery, EveryModelStandsOutFromTheBackground) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::SceneRenderSystem& render = eng::SceneRenderSystem::of(world);
  render.setScreenSize({kWidth, kHeight});
  content::buildCityLighting(world);
  eng::GameObject& rack = eng::createObject(world, "Gallery");
  for (int i = 0; i < content::kDinoCount; ++i) {
    eng::GameObject& model = content::buildDinoModel(world, rack.transform(), i);
    // Two rows, so each figure is large enough to judge.
    model.transform().setPosition(
        {kSpacing * static_cast<float>(i % 5) - 2 * kSpacing, i < 5 ? 9.5f : 0.0f, 0});
    model.setActive(true);
  }
  eng::GameObject& cameraObject = eng::createObject(world, "Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition({0, 8, -48});
  cameraObject.transform().lookAt({0, 7, 0});
  cameraObject.addComponent<eng::Camera>().setFieldOfView(40);

  const eng::Image image = renderOffscreen(world, kWidth, kHeight, "stomp-dino-gallery.png");
  ASSERT_EQ(image.width, kWidth);

  // Each model's column holds a good share of pixels that are not sky.
  const glm::u8vec4 sky = image.pixel(2, 2);
  for (int i = 0; i < content::kDinoCount; ++i) {
    const int column = kWidth / 10 + (i % 5) * kWidth / 5;
    const int rowFrom = i < 5 ? kHeight / 8 : kHeight / 2;
    int figure = 0;
    for (int y = rowFrom; y < rowFrom + kHeight * 3 / 8; ++y) {
      for (int x = column - 60; x < column + 60; x += 4) {
        const glm::u8vec4 p = image.pixel(x, y);
        figure += isFigure(p, sky) ? 1 : 0;
      }
    }
    EXPECT_GT(figure, 300) << content::dinoLooks()[static_cast<std::size_t>(i)].name;
  }
}

// The player stands a giant among cars (4.5 long) and houses (4.4 high), whichever it chose,
// and is not so long that the follow camera, 15 behind, sits on its tail.
TEST_F(DinoGallery, EveryModelStandsEightToTenUnitsTall) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::GameObject& rack = eng::createObject(world, "Gallery");
  for (int i = 0; i < content::kDinoCount; ++i) {
    const eng::Bounds b = content::modelBounds(content::buildDinoModel(world, rack.transform(), i));
    const char* name = content::dinoLooks()[static_cast<std::size_t>(i)].name;
    EXPECT_GE(b.max.y, 7.99f) << name;
    EXPECT_LE(b.max.y, 10.01f) << name;
    EXPECT_NEAR(b.min.y, 0, 0.3f) << name << " stands on its feet";
    EXPECT_GT(b.min.x, -11.0f) << name << "'s tail";
  }
}

// Each model seen as the player sees it, from the follow camera's place behind and above, in a
// tile of its own over a street. A figure that reads as a column (a tail end-on over a narrow
// body) is much taller than wide; a dinosaur shows legs, flanks, back and head around the body.
TEST_F(DinoGallery, EveryModelIsWiderThanAColumnFromBehind) {
  constexpr int kTileW = 384;
  constexpr int kTileH = 216;
  constexpr float kApart = 80;
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::SceneRenderSystem::of(world).setScreenSize({kTileW, kTileH});
  content::buildCityLighting(world);
  eng::MeshBuilder street;
  street.plane({0, 0, kApart * 4.5f}, {200, kApart * 11}, {0.35f, 0.36f, 0.38f, 1});
  eng::createObject(world, "Street").addComponent<eng::MeshRenderer>(street.build());
  eng::GameObject& rack = eng::createObject(world, "Gallery");
  std::vector<eng::GameObject*> models;
  for (int i = 0; i < content::kDinoCount; ++i) {
    eng::GameObject& model = content::buildDinoModel(world, rack.transform(), i);
    const eng::vec3 root{0, 0, kApart * static_cast<float>(i)};
    model.transform().setPosition(root);
    models.push_back(&model);
    eng::GameObject& eye = eng::createObject(world, i == 0 ? "Main Camera" : "Tile");
    if (i == 0) eye.setTag("MainCamera");
    const float target = content::kCamTargetHeight;
    eye.transform().setPosition(root + eng::vec3(-15, target + 5.5f, 0));
    eye.transform().lookAt(root + eng::vec3(4, target, 0));
    auto& camera = eye.addComponent<eng::Camera>();
    camera.setRect({static_cast<float>(i % 5) / 5, i < 5 ? 0.5f : 0.0f, 0.2f, 0.5f});
  }
  // Without shadows, so that only the figure differs from the empty street.
  const eng::Image empty =
      renderOffscreen(world, kTileW * 5, kTileH * 2, "stomp-dino-gallery-street.png", 0);
  for (eng::GameObject* model : models) model->setActive(true);
  const eng::Image image =
      renderOffscreen(world, kTileW * 5, kTileH * 2, "stomp-dino-gallery-behind.png", 0);
  ASSERT_EQ(image.width, kTileW * 5);
  ASSERT_EQ(empty.width, kTileW * 5);
  for (int i = 0; i < content::kDinoCount; ++i) {
    const int x0 = (i % 5) * kTileW;
    const int y0 = i < 5 ? 0 : kTileH;
    glm::ivec2 lo{kTileW, kTileH}, hi{-1, -1};
    for (int y = 0; y < kTileH; ++y) {
      for (int x = 0; x < kTileW; ++x) {
        if (!isFigure(image.pixel(x0 + x, y0 + y), empty.pixel(x0 + x, y0 + y))) continue;
        lo = glm::min(lo, glm::ivec2(x, y));
        hi = glm::max(hi, glm::ivec2(x, y));
      }
    }
    const char* name = content::dinoLooks()[static_cast<std::size_t>(i)].name;
    ASSERT_GT(hi.y, lo.y) << name << " is not in view";
    EXPECT_GT(static_cast<float>(hi.x - lo.x), 0.35f * static_cast<float>(hi.y - lo.y)) << name;
  }
}

}  // namespace
