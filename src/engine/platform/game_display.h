#pragma once
// What the player looks at: the window, its renderer and the display hotkeys. F3 toggles the
// frame statistics (frame time, fps, draw calls; bottom centre), F11 fullscreen (the window does
// that), F12 saves a screenshot of the next frame as a PNG in the working directory.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/input_event.h"
#include "engine/platform/window.h"
#include "engine/render/frame_data.h"
#include "engine/render/gl_renderer.h"

namespace eng {

// What a frame shows besides the game: taken where the hotkeys are polled, drawn where the frame
// is, which may be another thread.
struct FrameExtras {
  bool stats = false;
  std::string screenshotPath;  // empty: none this frame
  // The size the frame was laid out for; none: the window's size when it is drawn.
  glm::ivec2 size{0};
};

class GameDisplay {
 public:
  static std::unique_ptr<GameDisplay> open(const WindowConfig& window, const RenderOptions& render,
                                           std::string* error = nullptr);

  // Appends this frame's input events, acting on the display hotkeys on the way.
  void pollEvents(InputEvents& events);
  // Draws the frame (and the statistics when shown), saves a pending screenshot, swaps.
  void present(const FrameData& frame, float unscaledFrameSeconds);
  // The same with the extras taken before, for a frame drawn on the render thread.
  void present(const FrameData& frame, float unscaledFrameSeconds, const FrameExtras& extras);
  // The hotkeys' extras for the next frame; a pending screenshot is handed over once.
  FrameExtras takeExtras();
  // The last frame drawn, rows top to bottom.
  Image capture() const;

  void setStatsVisible(bool on) { statsVisible_ = on; }
  bool statsVisible() const { return statsVisible_; }
  void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

  Window& window() { return *window_; }
  GlRenderer& renderer() { return *renderer_; }

 private:
  GameDisplay() = default;
  void drawStats(int width, int height);

  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderer> renderer_;
  bool statsVisible_ = false;
  std::string screenshotPath_;
  float smoothedFrame_ = 1.0f / 60.0f;
};

// The F3 overlay text for the given statistics and smoothed frame time.
std::string statsText(const RenderStats& stats, float smoothedFrameSeconds);
// A file name for an F12 screenshot: "stomp-YYYYMMDD-HHMMSS.png".
std::string screenshotFileName();

// Renders one frame with no display (SDL's offscreen driver) and writes it as a PNG: the
// headless run's --screenshot. False, with the reason logged, when no GL context can be made or
// the file cannot be written. Multisampling is on unless the options say otherwise.
[[nodiscard]] bool renderScreenshot(const FrameData& frame, int width, int height,
                                    const std::string& path, const RenderOptions& options = {});

}  // namespace eng
