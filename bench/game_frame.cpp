// The real game frame: a level played by a scripted tour (bench/tours/), every frame drawn
// offscreen at 1280 x 720 with the HUD, the minimap, opponents, city life and effects, on the
// renderer the window uses (Mesa llvmpipe when there is no graphics card), on a render thread as
// the window draws: each frame is drawn while the game thread updates the next. Each frame of
// play is followed by two reference frames, so that all three share the machine's load of the
// moment: the same frame without the map cameras (the map view's cost is the difference), and
// the bare floor (5,000 lit instanced boxes in one draw, the least a lit frame can cost here;
// always at the higher quality, shadowed and at full resolution, so one yardstick serves both).
// Goals, at the quality a player gets by default: median frame under 16.7 ms and 99th
// percentile under 25 ms on all cores, median under 33 ms on two (taskset -c 0,1); at most 1.5
// times the bare floor; main-thread CPU under 4 ms a frame; the map view under 2 ms.
//
// Counters (times in milliseconds, over the frames of play after the briefing):
//   frame_median, frame_p99, frame_worst  the game frame: the next frame's update and this one's
//                                         draw side by side, waiting for the GPU
//   floor_median, floor_ratio             the bare floor, and frame_median over it
//   cpu_main                              main-thread CPU per frame (median): the update, copying
//                                         the frame and handing it to the render thread
//   cpu_update                            of it, the game's update
//   cpu_render                            the render thread's CPU per frame: the driver's work
//   map_view                              mean of (frame - frame without the map cameras): the
//                                         map is redrawn only every few frames
//   gpu_view, gpu_map, gpu_shadow, gpu_ui time per kind of pass (median, the map's mean; GL
//                                         timer queries on a graphics card, each pass finished
//                                         and clocked on llvmpipe, one frame in five)
//   draw_calls, triangles, map_triangles, shadow_triangles  per frame (median)
//   occluded                              items left out as hidden behind buildings (median)
// The Time column is the mean game frame. scripts/bench GameFrame runs it on all cores and on
// two; STOMP_BENCH_PNG=/tmp/tour saves the last frame of each tour; STOMP_BENCH_OCCLUSION=0 draws
// without occlusion culling, for comparing the two.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "app/engine_systems.h"
#include "app/input_script.h"
#include "app/script_actions.h"
#include "app/script_player.h"
#include "content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/platform/frame_hand_over.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/render_thread.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/scene_render_system.h"
#include "engine/settings/current_prefs.h"
#include "menu/first_run.h"
#include "offscreen_context.h"
#include "state/my_gameprefs.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;

struct Tour {
  int level;
  const char* script;  // in bench/tours/
  double playFrom;     // seconds: the briefing is closed, play has begun
};

// Both tours run this long, so one iteration count serves them.
constexpr double kTourSeconds = 16.0;
constexpr int kTourFrames = static_cast<int>(kTourSeconds * 60);

constexpr Tour kTours[] = {
    {1, "level1.json", 3.0},
    {12, "level12.json", 2.0},
};

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// 5,000 unit boxes on a grid that fills the view, lit, one mesh: one instanced draw.
eng::FrameData bareFloor() {
  eng::FrameData frame;
  eng::CameraView camera;
  camera.position = {0, 30, -40};
  camera.rotation = glm::angleAxis(glm::radians(25.0f), glm::vec3(1, 0, 0));
  camera.farClip = 600;
  frame.cameras.push_back(camera);
  const eng::MeshRef box =
      eng::MeshBuilder().box({0, 1, 0}, {2, 2, 2}, {0.7f, 0.6f, 0.5f, 1}).build();
  for (int i = 0; i < 5000; ++i) {
    eng::DrawItem item;
    item.mesh = box;
    const int column = i % 50, row = i / 50;  // a 50-wide grid, 4 apart
    item.world = glm::translate(glm::mat4(1), {(column - 25) * 4.0f, 0, row * 4.0f});
    frame.items.push_back(item);
  }
  return frame;
}

std::vector<app::ScriptEvent> tourEvents(const Tour& tour) {
  const std::string path = std::string(STOMP_BENCH_DIR) + "/tours/" + tour.script;
  app::LoadedScript script = app::loadScript(path);
  if (script.error) eng::logError("bench: " + path + " " + *script.error);
  return std::move(script.events);
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto index =
      static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
  return values[std::min(index, values.size() - 1)];
}

double median(std::vector<double> values) {
  return percentile(std::move(values), 0.5);
}

double mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double v : values) sum += v;
  return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

// The frame with only the perspective cameras: what it costs without the map.
eng::FrameData withoutMaps(const eng::FrameData& frame) {
  eng::FrameData copy = frame;
  std::erase_if(copy.cameras, [](const eng::CameraView& c) { return c.orthographic; });
  return copy;
}

struct Samples {
  std::vector<double> frame, draw, floor, noMap, cpu, update, render, draws, triangles,
      mapTriangles, shadowTriangles, occluded;
  std::array<std::vector<double>, eng::kPassKinds> gpu;
};

// One tour, with its level's world and the frames it drew. As in the game's window, frames are
// drawn on a render thread while the game thread updates the next one: the frame the player
// waits for is the longer of the two, and the game thread keeps only the update.
class TourRun {
 public:
  // The reference frames have renderers of their own, so that they leave the game renderer's
  // state from one frame to the next (its kept map pictures) as the game has it. The floor's is
  // at the higher quality whatever the tour's: one yardstick for both.
  TourRun(const Tour& tour, eng::RenderThread& drawing, eng::GlRenderer& renderer,
          eng::GlRenderer& reference, eng::GlRenderer& floor)
      : tour_(tour),
        drawing_(drawing),
        renderer_(renderer),
        reference_(reference),
        floorRenderer_(floor),
        ownedWorld_(eng::makeWorld(content::gameScenes())),
        world_(*ownedWorld_),
        floor_(bareFloor()),
        handOver_(drawing) {
    eng::setPrefs(eng::Prefs::inMemory());
    menu::storeCreationDefaults(eng::prefs());
    menu::storeFirstFrameDefaults(eng::prefs());
    eng::prefs().setInt(MyGameprefs::Current1Level, tour.level);
    eng::prefs().setInt(MyGameprefs::GameTheme, 1);
    eng::random().seed(1);
    content::registerBehaviourClasses();
    app::installEngineSystems(world_);
    actions_ = std::make_unique<app::EngineScriptActions>(*eng::systemOf<eng::InputSystem>(world_));
    eng::addSystem(world_, std::make_unique<app::ScriptPlayer>(tourEvents(tour), *actions_));
    eng::loadSceneNow(world_, "LurvoGamePlay");
    update();  // the first frame, for the first step to draw
  }

  // One frame of the tour, as the window has it: the last frame updated is handed over and
  // drawn while the next one is updated. The time the player waited for it, in seconds.
  double step() {
    // Timing the passes finishes each one on a software rasteriser, which costs a little: one
    // frame in five is timed by pass and left out of the frame figures (five: out of step with
    // the map's redraws every second or third frame).
    const bool passTimed = frames_ % 5 == 1;
    const bool playing = frames_ * kFrame >= tour_.playFrom;
    const double cpuBefore = threadSeconds();
    const double before = wallSeconds();
    handOver_.post(eng::SceneRenderSystem::of(world_).lastFrame(),
                   [this, passTimed, playing](const eng::FrameData& frame) {
                     draw(frame, passTimed, playing);
                   });
    const double updateCpu = update();
    drawing_.wait();
    const double wall = wallSeconds() - before;
    const double cpu = threadSeconds() - cpuBefore;
    if (playing && !passTimed) {
      samples_.frame.push_back(wall * 1e3);
      samples_.cpu.push_back(cpu * 1e3);
      samples_.update.push_back(updateCpu * 1e3);
      samples_.render.push_back(drawCpu_ * 1e3);
      samples_.draw.push_back(drawWall_);
      drawing_.run([this] { drawReferences(handOver_.last()); });
    }
    return wall;
  }

  const Samples& samples() const { return samples_; }
  // The frame drawn last.
  const eng::FrameData& lastFrame() const { return handOver_.last(); }

 private:
  // Updates the world; the game thread's CPU seconds it took.
  double update() {
    const double cpuBefore = threadSeconds();
    eng::frame(world_, kFrame);
    ++frames_;
    return threadSeconds() - cpuBefore;
  }

  // On the render thread.
  void draw(const eng::FrameData& frame, bool passTimed, bool playing) {
    renderer_.setPassTiming(passTimed);
    const double cpuBefore = threadSeconds();
    const double before = wallSeconds();
    renderer_.render(frame, kWidth, kHeight);
    glFinish();  // llvmpipe draws on its own threads: the frame is done when they are
    drawCpu_ = threadSeconds() - cpuBefore;
    drawWall_ = (wallSeconds() - before) * 1e3;
    if (!playing) return;
    if (passTimed) {
      renderer_.collectPassTimes();
      for (std::size_t k = 0; k < eng::kPassKinds; ++k) {
        samples_.gpu[k].push_back(renderer_.passTimes().ms[k]);
      }
      return;
    }
    const eng::RenderStats& stats = renderer_.stats();
    samples_.draws.push_back(stats.drawCalls);
    samples_.triangles.push_back(static_cast<double>(stats.triangles));
    samples_.mapTriangles.push_back(static_cast<double>(stats.mapTriangles));
    samples_.shadowTriangles.push_back(static_cast<double>(stats.shadowTriangles));
    samples_.occluded.push_back(stats.occluded);
  }

  static double timedRender(eng::GlRenderer& renderer, const eng::FrameData& frame) {
    const double before = wallSeconds();
    renderer.render(frame, kWidth, kHeight);
    glFinish();
    return (wallSeconds() - before) * 1e3;
  }

  // On the render thread, with nothing else in flight.
  void drawReferences(const eng::FrameData& frame) {
    samples_.noMap.push_back(timedRender(reference_, withoutMaps(frame)));
    samples_.floor.push_back(timedRender(floorRenderer_, floor_));
  }

  Tour tour_;
  eng::RenderThread& drawing_;
  eng::GlRenderer& renderer_;
  eng::GlRenderer& reference_;
  eng::GlRenderer& floorRenderer_;
  const eng::WorldHandle ownedWorld_;
  eng::World& world_;
  std::unique_ptr<app::EngineScriptActions> actions_;
  eng::FrameData floor_;
  long frames_ = 0;      // updated
  double drawCpu_ = 0;   // the render thread's, seconds
  double drawWall_ = 0;  // milliseconds
  Samples samples_;
  eng::FrameHandOver handOver_;  // last: it waits for the frame in flight, which reads it
};

void report(benchmark::State& state, const Samples& s) {
  const double frame = median(s.frame);
  const double floor = median(s.floor);
  state.counters["frame_median"] = frame;
  state.counters["frame_p99"] = percentile(s.frame, 0.99);
  state.counters["frame_worst"] =
      s.frame.empty() ? 0.0 : *std::max_element(s.frame.begin(), s.frame.end());
  state.counters["floor_median"] = floor;
  state.counters["floor_ratio"] = floor > 0 ? frame / floor : 0.0;
  state.counters["cpu_main"] = median(s.cpu);
  state.counters["cpu_update"] = median(s.update);
  state.counters["cpu_render"] = median(s.render);
  // The map is redrawn only every few frames: its cost per frame is the mean.
  std::vector<double> map;
  for (std::size_t i = 0; i < s.draw.size(); ++i) map.push_back(s.draw[i] - s.noMap[i]);
  state.counters["map_view"] = mean(map);
  const char* names[] = {"gpu_shadow", "gpu_view", "gpu_map", "gpu_ui"};
  for (std::size_t k = 0; k < eng::kPassKinds; ++k) state.counters[names[k]] = median(s.gpu[k]);
  state.counters["gpu_map"] = mean(s.gpu[static_cast<std::size_t>(eng::PassKind::Map)]);
  state.counters["draw_calls"] = median(s.draws);
  state.counters["triangles"] = median(s.triangles);
  state.counters["map_triangles"] = median(s.mapTriangles);
  state.counters["shadow_triangles"] = median(s.shadowTriangles);
  state.counters["occluded"] = median(s.occluded);
}

void savePicture(const Tour& tour, int quality, eng::GlRenderer& renderer,
                 const eng::FrameData& frame) {
  const char* path = std::getenv("STOMP_BENCH_PNG");
  if (!path) return;
  renderer.render(frame, kWidth, kHeight);
  const std::string file = std::string(path) + "-level" + std::to_string(tour.level) + "-q" +
                           std::to_string(quality) + ".png";
  (void)eng::writePng(file, renderer.readPixels(kWidth, kHeight));
}

void GameFrame(benchmark::State& state) {
  bench::OffscreenContext& c = bench::offscreenContext(kWidth, kHeight);
  if (!c.window) {
    state.SkipWithError(("no offscreen OpenGL context: " + c.error).c_str());
    return;
  }
  const Tour& tour = kTours[state.range(0)];
  const int quality = static_cast<int>(state.range(1));
  eng::RenderOptions options;
  options.quality = quality;
  if (const char* occlusion = std::getenv("STOMP_BENCH_OCCLUSION")) {
    options.occlusionCulling = std::string(occlusion) != "0";
  }
  std::string error;
  auto renderer = eng::GlRenderer::create(options, &error);
  auto reference = eng::GlRenderer::create(options, &error);
  auto floor = eng::GlRenderer::create(eng::RenderOptions{}, &error);
  if (!renderer || !reference || !floor) {
    state.SkipWithError(("renderer: " + error).c_str());
    return;
  }
  eng::RenderThread drawing(*c.window);  // gives the context back before the renderers go
  TourRun run(tour, drawing, *renderer, *reference, *floor);
  for (auto _ : state) state.SetIterationTime(run.step());
  report(state, run.samples());
  state.SetLabel("level " + std::to_string(tour.level));
  drawing.run([&] { savePicture(tour, quality, *renderer, run.lastFrame()); });
}

}  // namespace

// Arguments: tour (0: level 1, 1: level 12), quality level.
BENCHMARK(GameFrame)
    ->ArgNames({"tour", "quality"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Iterations(kTourFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
