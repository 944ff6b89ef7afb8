// Knocking props over: 500 street props hit within one second of play in the city district.
// Each knock adds a body, pushes it and removes the body 3 s later. The figure that matters is
// the slowest frame while that happens (the benchmark's own time includes building the city).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/engine_systems.h"
#include "content/scenes.h"
#include "dino/dino_collider.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/settings/current_prefs.h"

namespace {

constexpr int kProps = 500;
constexpr float kFrame = 1.0f / 60.0f;

// Street props that a knock pushes (rows with a positive knock speed).
bool pushable(const eng::GameObject& object) {
  static const char* const tags[] = {"WoodFench", "StreetLight", "Tree_Palm",  "Tree_Big",
                                     "Tree_Fat",  "GarbageCan",  "GarbageBag", "RoadBarrier",
                                     "Bench",     "Box_Paper",   "Fench_Iron", "Chair_Wood"};
  return std::any_of(std::begin(tags), std::end(tags),
                     [&](const char* tag) { return object.compareTag(tag); });
}

void KnockFiveHundredPropsInOneSecond(benchmark::State& state) {
  eng::setLogEcho(false);
  eng::setPrefs(eng::Prefs::inMemory());
  eng::prefs().setInt("CurrentThemeLevelC", 1);
  for (auto _ : state) {
    const eng::WorldHandle ownedWorld = eng::makeWorld(content::gameScenes());
    eng::World& world = *ownedWorld;
    app::installEngineSystems(world);
    eng::loadSceneNow(world, "LurvoGamePlay");
    for (int i = 0; i < 30; ++i) eng::frame(world, kFrame);  // settle: first frames, nav bake
    std::vector<eng::Ref<eng::GameObject>> props;
    for (const auto& object : eng::objects(world)) {
      if (static_cast<int>(props.size()) < kProps && object->activeInHierarchy() &&
          pushable(*object)) {
        props.emplace_back(*object);
      }
    }

    double slowest = 0;
    std::size_t next = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      // The first 60 frames knock their share of the props, as if the dinosaur ran through them.
      for (; frame < 60 && next < props.size() * (frame + 1) / 60; ++next) {
        if (eng::GameObject* prop = props[next].get())
          DinoCollider::myScript->CollionChecker(*prop);
      }
      eng::frame(world, kFrame);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      slowest = std::max(slowest, ms);
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["props"] = static_cast<double>(props.size());
  }
}
BENCHMARK(KnockFiveHundredPropsInOneSecond)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
