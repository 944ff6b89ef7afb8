/*
 * Ties a window and its renderer together: polled input flips the hotkey state, and presenting a
 * frame draws the game, then the statistics on top, then saves a requested screenshot, then swaps.
 * The hotkey state leaves through takeExtras, so polling and drawing can run on different threads:
 * take the extras where events are polled and pass them to the longer present. The smoothed frame
 * time belongs to the drawing side. A separate path at the end renders a single frame in a hidden
 * window and writes it to disk.
 */
#include "engine/platform/game_display.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/png_writer.h"
#include "engine/render/canvas.h"
#include "engine/render/text_layout.h"

namespace eng {

std::unique_ptr<GameDisplay> GameDisplay::open(const WindowConfig& window,
                                               const RenderOptions& render, std::string* error) {
  // The constructor is private, so make_unique cannot reach it. Returning early destroys whatever
  // was opened so far; the renderer is declared after the window and so goes first, while its GL
  // context still exists.
  std::unique_ptr<GameDisplay> display(new GameDisplay());
  display->window_ = Window::open(window, error);
  if (!display->window_) return nullptr;
  display->renderer_ = GlRenderer::create(render, error);
  if (!display->renderer_) return nullptr;
  const GraphicsInfo& info = display->renderer_->info();
  logInfo("platform: [display] " + info.renderer + ", OpenGL " + info.version);
  return display;
}

void GameDisplay::pollEvents(InputEvents& events) {
  // The caller's list may already hold events; starting at its old end keeps a hotkey in them from
  // acting twice.
  const std::size_t first = events.size();
  window_->pollEvents(events);
  for (std::size_t i = first; i < events.size(); ++i) {
    const InputEvent& e = events[i];
    // Auto-repeat is skipped, or holding F3 would flicker the statistics on and off.
    if (e.type != InputEventType::KeyDown || e.repeat) continue;
    if (e.name == "f3") statsVisible_ = !statsVisible_;
    if (e.name == "f12") screenshotPath_ = screenshotFileName();
  }
}

std::string statsText(const RenderStats& stats, float smoothedFrameSeconds) {
  const float ms = smoothedFrameSeconds * 1000.0f;
  // A zero frame time gives 0 fps instead of a division by zero; 0.02 s gives 20.0 ms and 50 fps.
  const float fps = smoothedFrameSeconds > 0.0f ? 1.0f / smoothedFrameSeconds : 0.0f;
  char text[256];
  std::snprintf(text, sizeof text,
                "%.1f ms  <color=#FFE066FF>%.0f fps</color>\ndraw calls %d  meshes %d\n"
                "instances %d  hidden %d  triangles %lld%s",
                static_cast<double>(ms), static_cast<double>(fps), stats.drawCalls,
                stats.meshBatches, stats.instances, stats.occluded, stats.triangles,
                stats.shadows ? "  shadows" : "");
  return text;
}

void GameDisplay::drawStats(int width, int height) {
  // Bottom centre: the corners belong to the game's own HUD and sticks.
  UiDrawList overlay;
  // Layout is in canvas units, not pixels, so the overlay scales with the drawable size as other
  // UI does.
  const CanvasScale canvas =
      canvasScale(overlay.referenceSize, overlay.matchWidthOrHeight, width, height);
  UiText text;
  text.fontSize = 18;
  text.text = statsText(renderer_->stats(), smoothedFrame_);
  text.wrap = false;
  // Measured as the UI lays it out, so the box holds every line whatever the numbers.
  const TextLayout laid = layoutText(text, renderer_->fonts(), canvas.pixelsPerUnit);
  const glm::vec2 size{laid.width, laid.height};
  constexpr float kPad = 10.0f;
  UiImage panel;
  // Centred with the padding outside the text: on a canvas 1280 wide, text 200 wide gives x = 640
  // - 100 - 10 = 530 and width 220, and the text itself starts at 540.
  panel.rect = {canvas.size.x * 0.5f - size.x * 0.5f - kPad, 8.0f, size.x + 2 * kPad,
                size.y + 2 * kPad};
  panel.shape = UiShape::RoundedRectangle;
  panel.color = {0, 0, 0, 0.55f};
  text.rect = {panel.rect.x + kPad, panel.rect.y + kPad, size.x, size.y};
  overlay.add(panel);
  overlay.add(text);
  renderer_->drawOverlay(overlay, width, height);
}

void GameDisplay::present(const FrameData& frame, float unscaledFrameSeconds) {
  present(frame, unscaledFrameSeconds, takeExtras());
}

FrameExtras GameDisplay::takeExtras() {
  FrameExtras extras;
  extras.stats = statsVisible_;
  extras.screenshotPath = std::move(screenshotPath_);
  // A moved-from string has an unspecified value; clearing it ensures the next frame does not save
  // again.
  screenshotPath_.clear();
  return extras;
}

void GameDisplay::present(const FrameData& frame, float unscaledFrameSeconds,
                          const FrameExtras& extras) {
  if (unscaledFrameSeconds > 0.0f) {
    // Moves a tenth of the way to the new time, so one slow frame barely shows: from 16.7 ms, a
    // 36.7 ms frame gives 18.7 ms. Zero or negative times are left out of the average.
    smoothedFrame_ += (unscaledFrameSeconds - smoothedFrame_) * 0.1f;
  }
  const glm::ivec2 size = extras.size.x > 0 ? extras.size : window_->drawableSize();
  renderer_->render(frame, size.x, size.y);
  if (extras.stats) drawStats(size.x, size.y);
  if (!extras.screenshotPath.empty() &&
      writePng(extras.screenshotPath, renderer_->readPixels(size.x, size.y))) {
    logInfo("screenshot saved to " + extras.screenshotPath);
  }
  window_->swap();
}

Image GameDisplay::capture() const {
  const glm::ivec2 size = window_->drawableSize();
  return renderer_->readPixels(size.x, size.y);
}

std::string screenshotFileName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The reentrant form fills our own struct, not the buffer that localtime shares between threads.
  localtime_r(&now, &local);
  char name[64];
  std::strftime(name, sizeof name, "stomp-%Y%m%d-%H%M%S.png", &local);
  return name;
}

bool renderScreenshot(const FrameData& frame, int width, int height, const std::string& path,
                      const RenderOptions& options) {
  WindowConfig config;
  config.offscreen = true;
  config.width = width;
  config.height = height;
  config.resizable = false;
  std::string error;
  auto window = Window::open(config, &error);
  if (!window) {
    logError("screenshot: no offscreen OpenGL context (" + error + ")");
    return false;
  }
  RenderOptions smooth = options;
  // One frame: take smooth edges and sharp shadows whatever the rasteriser.
  if (smooth.multisample < 0) smooth.multisample = 4;
  // Zero counts as unset here, while for multisampling above only a negative value does, so a
  // caller can turn that off with 0.
  if (smooth.shadowMapSize <= 0) smooth.shadowMapSize = 2048;
  // Declared after the window so that it is destroyed first, with the context still there.
  auto renderer = GlRenderer::create(smooth, &error);
  if (!renderer) {
    logError("screenshot: the renderer did not start (" + error + ")");
    return false;
  }
  // Render at the size the window really got, which the read-back must match.
  const glm::ivec2 size = window->drawableSize();
  renderer->render(frame, size.x, size.y);
  return writePng(path, renderer->readPixels(size.x, size.y));
}

}  // namespace eng
