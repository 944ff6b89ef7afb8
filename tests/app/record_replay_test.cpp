// A session played in a real window with the keyboard and the mouse (SDL events pushed into its
// queue, as the window system delivers them) while the autopilot plays along, recorded with
// --record: the recording replays headless to the very state the window left.

#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/core/static_field.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

void push(SDL_Event event) {
  SDL_PushEvent(&event);
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = code;
  return event;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event mouseMove(int x, int y, int dx) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  event.motion.xrel = dx;
  return event;
}

// A player's hands on the keys and the mouse, once the window is up: walks, turns, drags the
// view round, fires, and lets go when the window loses focus.
void playAlong(const std::atomic<bool>& stop) {
  while (!SDL_WasInit(SDL_INIT_VIDEO) && !stop) std::this_thread::sleep_for(10ms);
  const auto pause = [&](std::chrono::milliseconds wait) {
    if (!stop) std::this_thread::sleep_for(wait);
  };
  pause(300ms);
  push(key(SDL_KEYDOWN, SDLK_w));
  pause(400ms);
  push(key(SDL_KEYDOWN, SDLK_d));
  pause(300ms);
  push(key(SDL_KEYUP, SDLK_d));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 300));
  for (int step = 1; step <= 4; ++step) {
    pause(60ms);
    push(mouseMove(640 + 25 * step, 300, 25));
  }
  push(mouseButton(SDL_MOUSEBUTTONUP, 740, 300));
  push(key(SDL_KEYDOWN, SDLK_f));
  pause(300ms);
  push(key(SDL_KEYUP, SDLK_f));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(focus);
}

// The dump without what only a window logs (the platform, the render quality it settles on)
// and without the log's frame stamps, which count on across the runs of one process.
json comparable(json dump) {
  json lines = json::array();
  for (json& line : dump["log"]) {
    const std::string text = line["text"];
    if (text.rfind("platform:", 0) == 0 || text.rfind("scene: [quality]", 0) == 0) continue;
    line.erase("frame");
    lines.push_back(line);
  }
  dump["log"] = lines;
  return dump;
}

TEST(RecordReplay, AWindowSessionWithKeysMouseAndTheAutopilotReplaysHeadlessToTheSameDump) {
  eng::setLogEcho(false);
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display: run under xvfb-run for this test";
  unsetenv("SDL_VIDEODRIVER");
  const fs::path dir = fs::temp_directory_path() / ("stomp-record-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  app::RunOptions window;
  window.autoplay = true;  // closes the help page and the briefing, and plays along
  window.level = 1;
  window.seconds = 3;
  window.prefsPath = ":memory:";
  window.recordPath = (dir / "session.json").string();
  window.dumpPath = (dir / "window.json").string();
  std::atomic<bool> stop = false;
  std::thread hands(playAlong, std::cref(stop));
  const int status = app::runGame(window);
  stop = true;
  hands.join();
  ASSERT_EQ(status, 0);

  const json recording = json::parse(std::ifstream(*window.recordPath));
  int keys = 0;
  int pointers = 0;
  for (const json& event : recording) {
    keys += event.contains("key_down");
    pointers += event.contains("pointer_down") || event.contains("pointer_move");
  }
  EXPECT_GE(keys, 3);
  EXPECT_GE(pointers, 2);
  EXPECT_FALSE(recording[0]["session"]["frame_times"].empty());

  eng::resetStatics();
  eng::clearLog();
  app::RunOptions replay;
  replay.headless = true;
  replay.scriptPath = window.recordPath;
  replay.dumpPath = (dir / "replay.json").string();
  ASSERT_EQ(app::runGame(replay), 0);
  const json windowDump = comparable(json::parse(std::ifstream(*window.dumpPath)));
  const json replayDump = comparable(json::parse(std::ifstream(*replay.dumpPath)));
  EXPECT_EQ(replayDump["frame"], windowDump["frame"]);
  EXPECT_EQ(replayDump["statics"], windowDump["statics"]);
  EXPECT_EQ(replayDump, windowDump);
  fs::remove_all(dir);
}

}  // namespace
