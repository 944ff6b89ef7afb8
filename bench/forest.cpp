// The forest scene: loading it with its navigation mesh from the disk cache (the figure the game
// waits for when a forest level starts), loading it with a bake instead, and one frame of play
// while the dinosaur runs through the woods.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/engine_systems.h"
#include "content/scenes.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/ui_queries.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

void useCache(const fs::path& dir) {
  setenv("XDG_CACHE_HOME", dir.c_str(), 1);
}

void prepare() {
  eng::setLogEcho(false);
  eng::setPrefs(eng::Prefs::inMemory());
  eng::prefs().setInt("CurrentThemeLevelD", 5);
  eng::prefs().setInt("GameThemeB", 2);
  content::registerBehaviourClasses();
}

// From an empty world to the first frame of the forest, nav mesh from the cache.
void BM_ForestSceneLoadFromNavCache(benchmark::State& state) {
  prepare();
  const fs::path cache = fs::temp_directory_path() / "stomp-bench-forest-cache";
  useCache(cache);
  {
    const eng::WorldHandle ownedWarm = eng::makeWorld(content::gameScenes());
    eng::World& warm = *ownedWarm;
    app::installEngineSystems(warm);
    eng::loadSceneNow(warm, "Forest_Final");  // bakes once and writes the cache
  }
  for (auto _ : state) {
    const eng::WorldHandle ownedWorld = eng::makeWorld(content::gameScenes());
    eng::World& world = *ownedWorld;
    app::installEngineSystems(world);
    eng::loadSceneNow(world, "Forest_Final");
    eng::frame(world, kFrame);
    benchmark::DoNotOptimize(eng::objects(world).size());
  }
}
BENCHMARK(BM_ForestSceneLoadFromNavCache)->Unit(benchmark::kMillisecond);

// The same with an empty cache each time: the bake on every core.
void BM_ForestSceneLoadWithNavBake(benchmark::State& state) {
  prepare();
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path cache =
        fs::temp_directory_path() / ("stomp-bench-forest-bake-" + std::to_string(run++));
    fs::remove_all(cache);
    useCache(cache);
    state.ResumeTiming();
    const eng::WorldHandle ownedWorld = eng::makeWorld(content::gameScenes());
    eng::World& world = *ownedWorld;
    app::installEngineSystems(world);
    eng::loadSceneNow(world, "Forest_Final");
    eng::frame(world, kFrame);
    state.PauseTiming();
    fs::remove_all(cache);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ForestSceneLoadWithNavBake)->Unit(benchmark::kMillisecond)->Iterations(3);

// A frame of play: the briefing closed, the dinosaur running into the woods, trees falling.
void BM_ForestFrameWhileRunning(benchmark::State& state) {
  prepare();
  useCache(fs::temp_directory_path() / "stomp-bench-forest-cache");
  const eng::WorldHandle ownedWorld = eng::makeWorld(content::gameScenes());
  eng::World& world = *ownedWorld;
  app::installEngineSystems(world);
  eng::loadSceneNow(world, "Forest_Final");
  for (int i = 0; i < 30; ++i) eng::frame(world, kFrame);
  eng::ui::clickButton(world, "MissionContinue");
  auto& input = *eng::systemOf<eng::InputSystem>(world);
  input.injectKey(eng::Key::Up, true);
  for (auto _ : state) eng::frame(world, kFrame);
}
BENCHMARK(BM_ForestFrameWhileRunning)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
