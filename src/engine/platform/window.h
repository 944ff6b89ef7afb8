#pragma once
// The SDL window with its OpenGL 3.3 core context, and the event pump that turns SDL's events
// into the engine's input events. Offscreen mode uses SDL's offscreen video driver (EGL on Mesa),
// which needs no display: headless screenshots and the renderer's tests run through it.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/input_event.h"

struct SDL_Window;

namespace eng {

struct WindowConfig {
  std::string title = "Stomp City";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool fullscreen = false;  // desktop-sized borderless
  bool vsync = true;
  bool offscreen = false;  // no display needed; nothing is shown
};

class Window {
 public:
  // Null, with the reason in `error` (and logged), when SDL or the GL context cannot start.
  static std::unique_ptr<Window> open(const WindowConfig& config, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Appends this frame's events. F11 toggles fullscreen here and is still reported.
  void pollEvents(InputEvents& events);
  // Shows the frame just drawn.
  void swap();

  // The drawable size in pixels (what the renderer draws).
  glm::ivec2 drawableSize() const;
  void setFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  bool offscreen() const { return config_.offscreen; }
  void setTitle(const std::string& title);
  // Makes the GL context current on the calling thread, or current on none.
  void makeCurrent();
  void releaseCurrent();

 private:
  Window() = default;
  void openGamepad(int deviceIndex);

  WindowConfig config_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  glm::vec2 lastMouse_{0.0f};
};

}  // namespace eng
