// City life at scale: the frame with 100 to 400 civilians (a third of them wandering on the
// navigation mesh, the rest pacing), 120 vehicles on lane loops and 60 animals, on the district's
// bare streets (ground, roads, sidewalks; no props), against the same streets empty. The
// ambient work of a frame is the difference between a populated frame and the empty one.
//
//   build/release/bench/bench_life --benchmark_repetitions=5 --benchmark_report_aggregates_only
//
// On a busy machine, count instructions instead: each case runs 120 settling frames and 600
// timed ones, so callgrind's count for World::frame over 720 is one frame's share:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='eng::World::frame(float)'
//     build/release/bench/bench_life --benchmark_filter='civilians:400/'

#include <benchmark/benchmark.h>

#include <memory>

#include "app/engine_systems.h"
#include "content/city/district.h"
#include "content/city/district_ground.h"
#include "content/life/animals.h"
#include "content/life/civilians.h"
#include "content/life/lane_routes.h"
#include "content/life/vehicles.h"
#include "content/main_camera.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/nav/nav_system.h"
#include "engine/settings/current_prefs.h"

namespace {

using eng::vec2;
using eng::vec3;

constexpr float kFrame = 1.0f / 60.0f;

struct Population {
  int civilians = 0;
  int vehicles = 0;
  int animals = 0;
};

// Spots on the sidewalk rings, walked round block by block.
vec3 sidewalkSpot(const std::vector<content::BlockRect>& blocks, int i, float inset) {
  const content::BlockRect& b = blocks[static_cast<std::size_t>(i) % blocks.size()];
  const int round = i / static_cast<int>(blocks.size());
  const float t = 0.1f + 0.13f * static_cast<float>(round % 7);
  const vec2 lo = b.min + vec2(inset);
  const vec2 hi = b.max - vec2(inset);
  const vec2 p =
      round % 2 ? vec2(lo.x + (hi.x - lo.x) * t, lo.y) : vec2(lo.x, lo.y + (hi.y - lo.y) * t);
  return {p.x, content::kSidewalkHeight, p.y};
}

eng::WorldHandle buildStage(const Population& p) {
  auto world = eng::makeWorld();
  app::installEngineSystems(*world);
  const content::DistrictPlan& plan = content::firstDistrictPlan();
  const std::vector<content::BlockRect> blocks = content::blockRects(plan);
  eng::GameObject& stage = eng::createObject(*world, "Stage");
  content::buildGround(*world, stage.transform(), plan);
  content::buildRoads(*world, stage.transform(), plan);
  content::buildSidewalks(*world, stage.transform(), plan, blocks);
  content::addMainCamera(*world, {-55, 30, 0}, {25, 90, 0});
  eng::GameObject& dino = eng::createObject(*world, "Dino");
  dino.setTag("Dinos");

  eng::GameObject& life = eng::createObject(*world, "Life");
  for (int i = 0; i < p.civilians; ++i) {
    const auto role = i % 3 == 0 ? content::CivilianRole::Wanderer : content::CivilianRole::Pacer;
    content::placeCivilian(*world, &life.transform(), role, i, {sidewalkSpot(blocks, i, 2.5f), 90},
                           &dino);
  }
  const int lines = static_cast<int>(content::roadLines(plan).size()) - 1;
  std::vector<PathContainer*> loops;
  for (int row = 0; row < lines; ++row)
    for (int column = 0; column < lines; ++column)
      loops.push_back(content::buildLaneLoop(*world, life.transform(), plan, column, row).path);
  for (int i = 0; i < p.vehicles; ++i) {
    const int loop = i % static_cast<int>(loops.size());
    const int lap = i / static_cast<int>(loops.size());
    content::placeTraffic(*world, &life.transform(), content::TrafficKind::Sedan, i,
                          {loops[static_cast<std::size_t>(loop)], 4 * (lap % 4), 10, {}});
  }
  for (int i = 0; i < p.animals; ++i) {
    const auto kind =
        content::allAnimalKinds()[static_cast<std::size_t>(i) % content::allAnimalKinds().size()];
    content::placeAnimal(*world, &life.transform(), kind, {sidewalkSpot(blocks, i + 7, 9), 0},
                         &dino);
  }
  eng::systemOf<eng::NavSystem>(*world)->rebuild(*world);
  for (int i = 0; i < 120; ++i) eng::frame(*world, kFrame);  // first frames, agents placed
  return world;
}

void AmbientFrame(benchmark::State& state) {
  eng::setLogEcho(false);
  eng::setPrefs(eng::Prefs::inMemory());
  const Population p{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<int>(state.range(2))};
  auto world = buildStage(p);
  for (auto _ : state) eng::frame(*world, kFrame);
  state.counters["civilians"] = p.civilians;
}
BENCHMARK(AmbientFrame)
    ->ArgNames({"civilians", "vehicles", "animals"})
    ->Args({0, 0, 0})
    ->Args({100, 120, 60})
    ->Args({200, 120, 60})
    ->Args({400, 120, 60})
    ->Iterations(600)  // ten seconds of play: a fixed count also serves instruction counting
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
