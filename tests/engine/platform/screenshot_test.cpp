// Headless screenshots: a frame rendered offscreen with no display and written as a PNG.

#include <cstdio>

#include <stb_image.h>

#include "engine/platform/game_display.h"
#include "offscreen_fixture.h"
#include "street_scene.h"

namespace eng::test {
namespace {

TEST(Screenshot, StreetSceneIsWrittenAsAPng) {
  setLogEcho(false);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const std::string path = "/tmp/stomp_street.png";
  std::remove(path.c_str());
  const FrameData frame = streetScene();
  ASSERT_TRUE(renderScreenshot(frame, 1280, 720, path)) << "see the log: no PNG";
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
  // The red cube shows where the camera maths puts it, the right way up.
  const glm::vec3 cube = worldToScreen(frame.cameras[0], w, h, {1.0f, 0.6f, -4.0f});
  const std::ptrdiff_t row = h - 1 - static_cast<int>(cube.y);
  const std::ptrdiff_t column = static_cast<int>(cube.x);
  const unsigned char* p = pixels + (row * w + column) * 4;
  EXPECT_TRUE(isRed({p[0], p[1], p[2], 255}))
      << int(p[0]) << "," << int(p[1]) << "," << int(p[2]) << " at " << cube.x << "," << cube.y;
  stbi_image_free(pixels);
}

TEST(Screenshot, UnwritablePathFailsWithAMessage) {
  setLogEcho(false);
  clearLog();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_FALSE(renderScreenshot(FrameData{}, 64, 64, "/nonexistent-dir/shot.png"));
  EXPECT_TRUE(logContains("cannot write /nonexistent-dir/shot.png"));
}

}  // namespace
}  // namespace eng::test
