// The renderer on a city-sized scene: 5,000 instances of 300 different meshes at 1280 x 720 in
// an offscreen context (Mesa llvmpipe, no display). Goals: at most 300 draw calls per frame and
// at least 30 frames per second. Counters: draw_calls, mesh_batches, instances (after culling),
// shadow_casters, triangles, fps. Set STOMP_BENCH_PNG=/tmp/city to save the last frames.

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_builder.h"
#include "offscreen_context.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kMeshes = 300;
constexpr int kInstances = 5000;

// A varied low-poly prop: a building, a tree, a car or a lamp, each with its own proportions.
eng::MeshRef propMesh(int index, std::mt19937& random) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const glm::vec4 color{0.4f + 0.6f * unit(random), 0.4f + 0.5f * unit(random),
                        0.3f + 0.5f * unit(random), 1.0f};
  eng::MeshBuilder b;
  switch (index % 4) {
    case 0: {  // building with window rows
      const glm::vec3 size{6 + 6 * unit(random), 8 + 24 * unit(random), 6 + 6 * unit(random)};
      b.box({0, size.y * 0.5f, 0}, size, color);
      for (float y = 2; y < size.y - 1; y += 3) {
        b.box({0, y, -size.z * 0.5f - 0.05f}, {size.x * 0.8f, 1.2f, 0.1f}, {0.2f, 0.3f, 0.4f, 1});
        b.box({0, y, size.z * 0.5f + 0.05f}, {size.x * 0.8f, 1.2f, 0.1f}, {0.2f, 0.3f, 0.4f, 1});
      }
      break;
    }
    case 1:  // tree
      b.cylinder({0, 0, 0}, 0.25f, 1.5f, 6, {0.45f, 0.3f, 0.2f, 1});
      b.cone({0, 1.2f, 0}, 1 + unit(random), 2.5f + 2 * unit(random), 7, {0.2f, 0.5f, 0.2f, 1});
      break;
    case 2:  // car
      b.box({0, 0.7f, 0}, {1.9f, 0.8f, 4}, color);
      b.box({0, 1.4f, -0.2f}, {1.7f, 0.6f, 2}, {0.7f, 0.8f, 0.9f, 1});
      b.sphere({0, 0.4f, 1.3f}, 0.4f, 4, 8, {0.1f, 0.1f, 0.1f, 1});
      break;
    default:  // lamp or sign
      b.cylinder({0, 0, 0}, 0.12f, 4 + 2 * unit(random), 6, {0.3f, 0.3f, 0.3f, 1});
      b.sphere({0, 5, 0}, 0.3f, 4, 8, {1, 0.95f, 0.7f, 1});
      break;
  }
  return b.build();
}

eng::FrameData cityScene() {
  std::mt19937 random(42);
  std::vector<eng::MeshRef> meshes;
  meshes.reserve(kMeshes);
  for (int i = 0; i < kMeshes; ++i) meshes.push_back(propMesh(i, random));
  eng::FrameData frame;
  eng::CameraView camera;
  camera.position = {0, 25, -60};
  camera.rotation = glm::angleAxis(glm::radians(18.0f), glm::vec3(1, 0, 0));
  camera.farClip = 600;
  frame.cameras.push_back(camera);
  eng::DrawItem ground;
  ground.mesh = eng::MeshBuilder().plane({0, 0, 0}, {1200, 1200}, {0.4f, 0.6f, 0.3f, 1}).build();
  frame.items.push_back(ground);
  std::uniform_real_distribution<float> across(-250.0f, 250.0f), ahead(-40.0f, 460.0f);
  std::uniform_real_distribution<float> yaw(0.0f, 360.0f);
  for (int i = 0; i < kInstances; ++i) {
    eng::DrawItem item;
    item.mesh = meshes[static_cast<std::size_t>(i % kMeshes)];
    item.world = glm::rotate(glm::translate(glm::mat4(1), {across(random), 0, ahead(random)}),
                             glm::radians(yaw(random)), glm::vec3(0, 1, 0));
    frame.items.push_back(item);
  }
  return frame;
}

void cityFrame(benchmark::State& state) {
  bench::OffscreenContext& c = bench::offscreenContext(kWidth, kHeight);
  if (!c.window) {
    state.SkipWithError(("no offscreen OpenGL context: " + c.error).c_str());
    return;
  }
  eng::RenderOptions options;
  options.quality = static_cast<int>(state.range(0));
  options.allowMultiDraw = state.range(1) != 0;
  options.multisample = static_cast<int>(state.range(2));
  std::string error;
  auto renderer = eng::GlRenderer::create(options, &error);
  if (!renderer) {
    state.SkipWithError(("renderer: " + error).c_str());
    return;
  }
  const eng::FrameData frame = cityScene();
  renderer->render(frame, kWidth, kHeight);  // uploads the meshes
  glFinish();
  for (auto _ : state) {
    renderer->render(frame, kWidth, kHeight);
    glFinish();  // llvmpipe draws on its own threads: count the frame when it is done
  }
  const eng::RenderStats& stats = renderer->stats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["mesh_batches"] = stats.meshBatches;
  state.counters["instances"] = stats.instances;
  state.counters["shadow_casters"] = stats.shadowCasters;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (const char* path = std::getenv("STOMP_BENCH_PNG")) {
    const std::string file = std::string(path) + "-q" + std::to_string(options.quality) + ".png";
    (void)eng::writePng(file, renderer->readPixels(kWidth, kHeight));
  }
}

}  // namespace

// Arguments: quality level, multi-draw allowed, samples per pixel.
BENCHMARK(cityFrame)
    ->ArgNames({"quality", "multidraw", "msaa"})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({1, 1, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

BENCHMARK_MAIN();
