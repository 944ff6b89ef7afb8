// The render system's per-frame collection over a city-sized scene.

#include <benchmark/benchmark.h>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/camera.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_render_system.h"

namespace {

void BM_CollectRenderers(benchmark::State& state) {
  eng::setLogEcho(false);
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  eng::SceneRenderSystem& system = eng::SceneRenderSystem::of(world);
  // The scene gets one camera, added before the props.
  eng::createObject(world, "cam").addComponent<eng::Camera>();
  // Two different meshes, handed out alternately below, so neighbouring props never share one.
  const eng::MeshRef meshes[] = {
      eng::MeshBuilder().box({0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1}).build(),
      eng::MeshBuilder().box({0, 0, 0}, {2, 1, 1}, {0, 1, 0, 1}).build()};
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    eng::GameObject& o = eng::createObject(world, "prop");
    const int column = i % 100, row = i / 100;  // rows of a hundred, 1 apart
    o.transform().setPosition({static_cast<float>(column), 0, static_cast<float>(row)});
    o.addComponent<eng::MeshRenderer>(meshes[i % 2]);
  }
  // A fixed extra load of 20 lines with 50 points each, the same for both scene sizes.
  for (int i = 0; i < 20; ++i) {
    auto& line = eng::createObject(world, "line").addComponent<eng::LineRenderer>();
    line.setPositionCount(50);
  }
  // Nothing in the scene changes between iterations. DoNotOptimize keeps the compiler from
  // dropping the otherwise unused result.
  for (auto _ : state) benchmark::DoNotOptimize(&system.collect());
  // Items are the mesh props alone; the 20 lines are collected in the same time but not counted.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CollectRenderers)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
