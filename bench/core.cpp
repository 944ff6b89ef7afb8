// Engine core costs: the per-frame dispatch of many behaviours, and the delayed-call queue.

#include <benchmark/benchmark.h>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"

namespace {

class Ticker : public eng::Behaviour {
 public:
  int ticks = 0;
  void onFrame() override { ++ticks; }
};

class Caller : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<Caller>& c) { c.name("Caller").call("Tick", &Caller::Tick); }
  void Tick() {}
};

// A frame of 10,000 behaviours whose per-frame hook does almost nothing: what is left is the
// engine's own cost of walking them.
void FrameWithTenThousandBehaviours(benchmark::State& state) {
  eng::setLogEcho(false);
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  for (int i = 0; i < 10000; ++i) eng::createObject(world, "t").addComponent<Ticker>();
  eng::frame(world, 1.0f / 60);  // first-frame calls out of the way
  for (auto _ : state) eng::frame(world, 1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(FrameWithTenThousandBehaviours)->Unit(benchmark::kMillisecond);

// A frame in which none of 100,000 pending delayed calls is due.
void FrameWithManyPendingCalls(benchmark::State& state) {
  eng::setLogEcho(false);
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  std::vector<Caller*> callers;
  callers.reserve(1000);
  for (int i = 0; i < 1000; ++i)
    callers.push_back(&eng::createObject(world, "c").addComponent<Caller>());
  for (int i = 0; i < 100000; ++i) callers[i % 1000]->invoke("Tick", 1000.0f + i * 0.01f);
  eng::frame(world, 1.0f / 60);
  for (auto _ : state) eng::frame(world, 1.0f / 60);
}
BENCHMARK(FrameWithManyPendingCalls)->Unit(benchmark::kMicrosecond);

// Scheduling and cancelling against a queue of 100,000: each pair should cost O(log n).
void ScheduleAndCancel(benchmark::State& state) {
  eng::setLogEcho(false);
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  const auto n = static_cast<int>(state.range(0));
  std::vector<Caller*> callers;
  callers.reserve(1000);
  for (int i = 0; i < 1000; ++i)
    callers.push_back(&eng::createObject(world, "c").addComponent<Caller>());
  for (int i = 0; i < n; ++i) callers[i % 1000]->invoke("Tick", 1000.0f + i * 0.01f);
  Caller& probe = eng::createObject(world, "probe").addComponent<Caller>();
  for (auto _ : state) {
    probe.invoke("Tick", 500.0f);
    probe.cancelInvoke("Tick");
  }
}
BENCHMARK(ScheduleAndCancel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
