// The city at war: level 2's scene with 60 soldiers, 15 tanks, 10 jeeps and 10 gun towers more
// around the dinosaur, all awake after the briefing and fighting (the dinosaur holds fire and
// stands its ground; its health is topped up so the level never fails). Each case times whole
// frames of World::frame with the scene collected for the renderer but nothing drawn, and reports
// the median and the slowest frame of the run in the thread's CPU time (a shared machine preempts
// us; Google Benchmark's own Time column is the wall-clock mean); the floor case times only the
// physics step and the crowd step of the same world, for the ratio of the whole frame to what
// physics and crowd cost.
//
//   taskset -c 0,1 build/release/bench/bench_opponents --benchmark_repetitions=5
//
// On a busy machine, count instructions of the timed frames alone (600 a case):
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*timedFrame*'
//     build/release/bench/bench_opponents --benchmark_filter='BattleFrame/soldiers:60'
// and the same with '*timedFloor*' and --benchmark_filter=BattleFloor for the floor.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "app/engine_systems.h"
#include "content/opponents/jeep_prefab.h"
#include "content/opponents/soldier_prefab.h"
#include "content/opponents/tank_prefabs.h"
#include "content/opponents/tower_prefab.h"
#include "content/scenes.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/static_field.h"
#include "engine/core/world_handle.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/ui_queries.h"
#include "level/level_missionpage.h"
#include "opponents/tanks_ai.h"

namespace {

using eng::vec3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 2;  // five minutes on the clock: the run never ends the level
constexpr std::uint32_t kRoads = 1u << 2;
constexpr int kSettleFrames = 900;  // fifteen seconds: every tank has woken, all have closed in
constexpr int kTimedFrames = 600;

double cpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Army {
  int soldiers = 0;
  int tanks = 0;
  int jeeps = 0;
  int towers = 0;
};

// A road point at `distance` from `centre` in direction `angle` (degrees), or the nearest one.
vec3 roadPoint(const eng::NavMesh& mesh, vec3 centre, float angle, float distance) {
  const float a = glm::radians(angle);
  for (float d = distance; d > 10; d -= 5) {
    const vec3 guess = centre + vec3(std::cos(a), 0, std::sin(a)) * d;
    if (auto p = mesh.samplePosition(guess, 12, kRoads)) return *p;
  }
  return centre + vec3(std::cos(a), 0, std::sin(a)) * distance;
}

float yawToward(vec3 from, vec3 to) {
  return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

void raise(eng::World& world, vec3 dino, const Army& army) {
  const eng::NavMesh& mesh = eng::systemOf<eng::NavSystem>(world)->mesh();
  eng::GameObject& holder = eng::createObject(world, "BenchArmy");
  eng::Transform* parent = &holder.transform();
  const auto ring = [&](int count, float from, float to, float turn, auto place) {
    for (int i = 0; i < count; ++i) {
      const float angle = turn + 360.0f * static_cast<float>(i) / static_cast<float>(count);
      const float distance = from + (to - from) * static_cast<float>(i % 5) / 4.0f;
      const vec3 at = roadPoint(mesh, dino, angle, distance);
      place(content::Placement{at, yawToward(at, dino)}, i);
    }
  };
  // Health no volley wears through: the same army fights from the first frame to the last.
  ring(army.soldiers, 90, 160, 0, [&](content::Placement at, int i) {
    content::placeSoldier(world, parent, at, {.health = 1e6f, .autoStart = true, .variant = i});
  });
  ring(army.tanks, 120, 170, 12, [&](content::Placement at, int i) {
    content::placeTank(world, parent, at, {.health = 1e6f, .autoStart = true, .variant = i});
  });
  ring(army.jeeps, 100, 160, 30,
       [&](content::Placement at, int) { content::placeJeep(world, parent, at, {}); });
  ring(army.towers, 35, 70, 45, [&](content::Placement at, int) {
    at.position.y = 0.15f;
    content::placeTower(world, parent, at);
  });
}

struct Battle {
  eng::WorldHandle world;
  Dino_Obj* dino = nullptr;
  double damageTaken = 0;  // health the army has taken off the dinosaur

  explicit Battle(const Army& army) {
    eng::resetStatics();
    eng::setLogEcho(false);
    eng::setPrefs(eng::Prefs::inMemory());
    eng::random().seed(1);
    content::registerBehaviourClasses();
    world = eng::makeWorld(content::gameScenes());
    app::installEngineSystems(*world);
    eng::prefs().setInt("CurrentThemeLevelC", kLevel);
    eng::prefs().setInt("GameThemeB", 1);
    eng::loadSceneNow(*world, "LurvoGamePlay");
    for (int i = 0; i < 30; ++i) eng::frame(*world, kFrame);
    eng::ui::clickButton(*world, "HelpcloseBtn");
    for (int i = 0; i < 60 && !LevelMissionpage::gameStarted; ++i) {
      eng::ui::clickButton(*world, "MissionContinue");
      eng::frame(*world, kFrame);
    }
    dino = DinoController::myScript->MainDino_player.get();
    raise(*world, DinoController::myScript->transform().position(), army);
    for (int i = 0; i < kSettleFrames; ++i) frame();
  }

  void frame() {
    damageTaken += 100 - dino->DinoHealth;
    dino->DinoHealth = 100;
    eng::frame(*world, kFrame);
  }
};

// Median and slowest frame, and proof of a fight: tanks on the move and health lost a second.
// Out of line, so callgrind can count the timed frames alone.
[[gnu::noinline]] double timedFrame(Battle& battle) {
  const double begin = cpuMilliseconds();
  battle.frame();
  return cpuMilliseconds() - begin;
}

[[gnu::noinline]] double timedFloor(eng::World& world) {
  const double begin = cpuMilliseconds();
  eng::PhysicsSystem::of(world).physicsStep(world, eng::Time::kPhysicsStep);
  eng::systemOf<eng::NavSystem>(world)->afterRoutines(world);
  return cpuMilliseconds() - begin;
}

void report(benchmark::State& state, std::vector<double>& frames, const Battle& battle,
            double damageBefore) {
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["slowest_ms"] = frames.back();
  int tanks = 0;
  for (const TanksAi* t : eng::findComponents<TanksAi>(*battle.world))
    tanks += t->StartedFollowing ? 1 : 0;
  state.counters["tanks_awake"] = tanks;
  state.counters["damage_per_s"] =
      (battle.damageTaken - damageBefore) / (static_cast<double>(frames.size()) * kFrame);
}

// Arguments: soldiers, tanks, jeeps, towers added to the level's own.
void BattleFrame(benchmark::State& state) {
  Battle battle({static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)), static_cast<int>(state.range(3))});
  const double damageBefore = battle.damageTaken;
  std::vector<double> frames;
  frames.reserve(kTimedFrames);
  for (auto _ : state) {
    frames.push_back(timedFrame(battle));
  }
  report(state, frames, battle, damageBefore);
}
BENCHMARK(BattleFrame)
    ->ArgNames({"soldiers", "tanks", "jeeps", "towers"})
    ->Args({0, 0, 0, 0})
    ->Args({60, 15, 10, 10})
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);

// The floor of the same battle: one physics step and one crowd step a frame, nothing else.
void BattleFloor(benchmark::State& state) {
  Battle battle({60, 15, 10, 10});
  std::vector<double> frames;
  frames.reserve(kTimedFrames);
  for (auto _ : state) frames.push_back(timedFloor(*battle.world));
  report(state, frames, battle, battle.damageTaken);
}
BENCHMARK(BattleFloor)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
