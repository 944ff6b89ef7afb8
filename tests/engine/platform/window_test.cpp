// A real window on an X display (Xvfb in CI): hotkeys, presenting, the F12 screenshot.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <stb_image.h>

#include "engine/platform/game_display.h"
#include "offscreen_fixture.h"
#include "street_scene.h"

namespace eng::test {
namespace {

// Puts a key press on SDL's queue, which keeps its own copy of the event. Nothing reacts until the
// display's next pollEvents, so each press here is followed by one. The other fields stay zero: no
// modifiers and no repeat.
void pressKey(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

TEST(WindowedDisplay, HotkeysAndTheF12Screenshot) {
  setLogEcho(false);
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display: run under xvfb-run for this test";
  // Other tests set this variable to offscreen for the whole process. It has to go before the
  // display is opened, or SDL would be told to use that driver instead of a real window.
  unsetenv("SDL_VIDEODRIVER");
  WindowConfig config;
  config.width = 640;
  config.height = 360;
  std::string error;
  auto display = GameDisplay::open(config, {}, &error);
  ASSERT_NE(display, nullptr) << error;
  EXPECT_FALSE(display->window().offscreen());
  const FrameData frame = streetScene();

  pressKey(SDLK_F3);
  InputEvents events;
  display->pollEvents(events);
  EXPECT_TRUE(display->statsVisible());
  // Hotkeys still reach the game.
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const InputEvent& e) {
    return e.type == InputEventType::KeyDown && e.name == "f3";
  }));

  const std::string path = testing::TempDir() + "stomp_window_shot.png";
  // A file left by an earlier run would load just as well, so it is removed first.
  std::remove(path.c_str());
  // The request comes before present, which draws the frame the picture is taken from.
  display->requestScreenshot(path);
  display->present(frame, 1.0f / 60.0f);
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(pixels, nullptr) << "no screenshot at " << path;
  // The drawable can have more pixels than the 640 by 360 asked for, so the picture is compared
  // with its actual size.
  const glm::ivec2 size = display->window().drawableSize();
  EXPECT_EQ(w, size.x);
  EXPECT_EQ(h, size.y);
  stbi_image_free(pixels);
  std::remove(path.c_str());

  pressKey(SDLK_F11);
  display->pollEvents(events);
  EXPECT_TRUE(display->window().fullscreen());
  display->present(frame, 1.0f / 60.0f);
}

TEST(StatsOverlay, ShowsFrameTimeFpsAndDrawCalls) {
  RenderStats stats;
  stats.drawCalls = 7;
  stats.meshBatches = 300;
  stats.instances = 5000;
  stats.occluded = 1200;
  // The time is in seconds: 0.025 gives 25.0 ms, and 1 / 0.025 gives 40 fps.
  const std::string text = statsText(stats, 0.025f);
  EXPECT_NE(text.find("25.0 ms"), std::string::npos) << text;
  EXPECT_NE(text.find("40 fps"), std::string::npos) << text;
  EXPECT_NE(text.find("draw calls 7"), std::string::npos) << text;
  EXPECT_NE(text.find("hidden 1200"), std::string::npos) << text;
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // prefix.
  EXPECT_EQ(screenshotFileName().rfind("stomp-", 0), 0u);
}

}  // namespace
}  // namespace eng::test
