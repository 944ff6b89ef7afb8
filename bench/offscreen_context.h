#pragma once
// The offscreen OpenGL window of the benchmarks that draw: SDL's offscreen video driver on Mesa,
// no display. Opened on first use; a machine without it gets the reason in `error`.

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/window.h"

namespace bench {

struct OffscreenContext {
  std::unique_ptr<eng::Window> window;
  std::string error;
};

// The one window, `width` x `height` as the first call asked.
inline OffscreenContext& offscreenContext(int width, int height) {
  static OffscreenContext context = [&] {
    eng::setLogEcho(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    OffscreenContext made;
    eng::WindowConfig config;
    config.offscreen = true;
    config.width = width;
    config.height = height;
    made.window = eng::Window::open(config, &made.error);
    return made;
  }();
  return context;
}

}  // namespace bench
