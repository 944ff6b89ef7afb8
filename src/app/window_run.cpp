#include "app/window_run.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

#include "app/script_player.h"
#include "app/session_recorder.h"
#include "app/window_input.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/frame_hand_over.h"
#include "engine/platform/game_display.h"
#include "engine/platform/graphics_memory.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/render_thread.h"
#include "engine/render/snapshot.h"
#include "engine/scene/scene_render_system.h"
#include "engine/ui/ui_system.h"

namespace app {
namespace {

// A frame that took longer (a stall, a breakpoint) counts as this long, so the game does not
// leap ahead.
constexpr float kLongestFrame = 0.1f;

struct SoundOutput {
  std::unique_ptr<eng::AudioDevice> device;
  eng::AudioSystem* audio = nullptr;

  ~SoundOutput() {
    device.reset();  // the callback has stopped once the device is closed
    if (audio) audio->detachDevice();
  }
};

void openSound(eng::World& world, SoundOutput& sound) {
  eng::AudioSystem& audio = eng::AudioSystem::of(world);
  const eng::AudioConfig config;
  audio.attachDevice();
  sound.audio = &audio;
  sound.device = eng::AudioDevice::open(
      config,
      [&audio, rate = config.sampleRate](float* out, int frames) { audio.mix(out, frames, rate); });
  if (!sound.device) {
    audio.detachDevice();  // silent: voices keep time with the frames
    sound.audio = nullptr;
  }
}

void matchScreenSize(eng::World& world, glm::ivec2 size) {
  eng::SceneRenderSystem::of(world).setScreenSize(size);
  if (auto* ui = eng::systemOf<eng::ui::UiSystem>(world)) ui->setScreenSize(size);
}

// The first size goes in the session; a later resize is an event the replay applies too.
void recordScreen(SessionRecorder& recorder, glm::ivec2 size, long frame, double now) {
  if (recorder.events().empty() && !recorder.session().screen && frame <= 1) {
    recorder.setScreen(size);
    return;
  }
  ScriptEvent event;
  event.kind = ScriptEvent::Kind::Screen;
  event.size = size;
  event.frame = frame;
  event.at = now;
  recorder.add(event);
}

}  // namespace

int runWindowed(eng::World& world, const RunOptions& options, const ScriptPlayer& script,
                const std::string& start, SessionRecorder* recorder) {
  std::string error;
  const auto display = eng::GameDisplay::open(eng::WindowConfig{}, eng::RenderOptions{}, &error);
  if (!display) {
    std::fprintf(stderr, "stomp: cannot open a window (%s); try --headless\n", error.c_str());
    return 2;
  }
  eng::SceneRenderSystem& scene = eng::SceneRenderSystem::of(world);
  if (const int memory = eng::graphicsMemoryMegabytes(); memory > 0) {
    scene.setGraphicsMemoryMegabytes(memory);
  }
  display->renderer().setQuality(scene.quality());
  // From here on the renderer is the render thread's: the game thread hands it frames and asks
  // it for pictures and changes, each after the frame in flight.
  eng::RenderThread drawing(display->window());
  eng::FrameHandOver frames(drawing);
  scene.setQualityListener([&display, &drawing](int level, bool) {
    drawing.run([&] { display->renderer().setQuality(level); });
  });
  // Pictures are drawn into the back buffer between two frames; the next frame covers them.
  eng::setSnapshotDrawer([&display, &drawing](const eng::FrameData& frame, int width, int height) {
    eng::Image image;
    drawing.run([&] {
      display->renderer().render(frame, width, height);
      image = display->renderer().readPixels(width, height);
    });
    return image;
  });
  struct Removal {
    eng::SceneRenderSystem& scene;
    ~Removal() {
      eng::setSnapshotDrawer(nullptr);
      scene.setQualityListener(nullptr);
    }
  } removeListeners{scene};
  SoundOutput sound;
  openSound(world, sound);
  eng::loadSceneNow(world, start);
  WindowInput input(*eng::systemOf<eng::InputSystem>(world));
  input.recordInto(recorder);
  glm::ivec2 recordedScreen{0};

  const double runLength =
      options.frames ? *options.frames * options.dt : options.seconds.value_or(0.0);
  auto last = std::chrono::steady_clock::now();
  eng::InputEvents events;
  while (!script.quitRequested()) {
    events.clear();
    display->pollEvents(events);
    const long nextFrame = static_cast<long>(eng::timeOf(world).frameCount()) + 1;
    const glm::ivec2 size = display->window().drawableSize();
    // The screen first: the canvas points of this frame's events are measured on it.
    matchScreenSize(world, size);
    if (recorder && size != recordedScreen) {
      recordScreen(*recorder, size, nextFrame, eng::timeOf(world).unscaledTime());
      recordedScreen = size;
    }
    if (!input.apply(events, nextFrame, eng::timeOf(world).unscaledTime())) break;
    if (input.debugViewToggled()) scene.setDebugView(!scene.debugView());

    const auto now = std::chrono::steady_clock::now();
    const float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
    last = now;
    if (recorder) recorder->frameTook(dt);
    eng::frame(world, dt);
    // Drawn on the render thread while the next frame is updated, at the size it was laid out
    // for: the render thread asks the window nothing.
    eng::FrameExtras extras = display->takeExtras();
    extras.size = size;
    frames.post(scene.lastFrame(),
                [&display, dt, extras = std::move(extras)](const eng::FrameData& frame) {
                  display->present(frame, dt, extras);
                });
    // What the player waits for a frame: the automatic quality's measure.
    scene.reportFrameCost(dt);
    if (runLength > 0 && eng::timeOf(world).unscaledTime() >= runLength) break;
  }
  if (options.screenshotPath) {
    eng::Image image;
    drawing.run([&] { image = display->capture(); });
    if (!eng::writePng(*options.screenshotPath, image)) {
      std::fprintf(stderr, "stomp: --screenshot: cannot write '%s'\n",
                   eng::printable(*options.screenshotPath).c_str());
      return 2;
    }
  }
  return 0;
}

}  // namespace app
