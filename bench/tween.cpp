// Tweens: a frame of 5,000 tweens running at once (a busy menu times a hundred), for plain
// world moves and for a mix of moves, local moves, scales, fades and value tweens that call a
// method by name; and a frame of 1,000 path tweens on curved closed paths with orientation.
// Goal: the 5,000-tween frames under 0.5 ms. Run with --benchmark_repetitions=5 for medians
// (the repetitions below already ask for that).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/fadeable.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tweens.h"

namespace {

using eng::vec3;
using eng::tween::Options;

constexpr int kTweens = 5000;
constexpr int kPathTweens = 1000;
// Each call to the frame function advances by this fixed step instead of measured time, so the
// simulated work does not depend on how fast the machine runs the loop.
constexpr float kFrame = 1.0f / 60.0f;

// Gives the fade tweens a target: they reach the opacity through the Fadeable interface, and the
// setter only stores the value, so little beyond the tween's own cost is timed.
class Glyph : public eng::Component, public eng::Fadeable {
 public:
  float alpha() const override { return alpha_; }
  void setAlpha(float alpha) override { alpha_ = alpha; }

 private:
  float alpha_ = 1;
};

class Gauge : public eng::Behaviour {
 public:
  float fill = 0;
  // The name registered here is the one mixedWorld passes as "onupdate". The two strings must
  // match, because the value tween finds the method by name.
  static void describe(eng::ClassInfo<Gauge>& c) {
    c.name("Gauge").call("SetFill", &Gauge::SetFill);
  }
  void SetFill(float value) { fill = value; }
};

// Long swinging tweens, so none ends while the benchmark runs.
Options swing(Options options, int i) {
  // Durations run from 20 to 26 seconds and the easing cycles through the whole set. For example,
  // i = 9 gives 20 + 9 % 7 = 22 seconds and easing 9 % kEaseCount.
  return options.set("time", 20.0f + static_cast<float>(i % 7))
      .set("looptype", "pingPong")
      .set("easetype", i % eng::tween::kEaseCount);
}

eng::WorldHandle moveWorld() {
  auto world = eng::makeWorld();
  eng::tween::install(*world);
  for (int i = 0; i < kTweens; ++i) {
    eng::GameObject& object = eng::createObject(*world, "mover");
    eng::tween::moveTo(object, swing(Options().set("position", vec3(i, 10, -i)), i));
  }
  return world;
}

eng::WorldHandle mixedWorld() {
  auto world = eng::makeWorld();
  eng::tween::install(*world);
  eng::GameObject& canvas = eng::createObject(*world, "canvas");
  for (int i = 0; i < kTweens; ++i) {
    eng::GameObject& object = eng::createObject(*world, "item", &canvas.transform());
    // The remainder splits the 5,000 objects evenly, 1,000 for each of the five kinds, and
    // interleaves the kinds in creation order.
    switch (i % 5) {
      case 0:
        eng::tween::moveTo(object, swing(Options().set("y", 300), i));
        break;
      case 1:
        eng::tween::moveFrom(object, swing(Options().set("x", -500).set("islocal", true), i));
        break;
      case 2:
        eng::tween::scaleFrom(object, swing(Options().set("scale", vec3(0)), i));
        break;
      case 3:
        // The component goes on before the tween starts, so the fade has something to act on from
        // its first step.
        object.addComponent<Glyph>();
        eng::tween::fadeTo(object, swing(Options().set("alpha", 0), i));
        break;
      default:
        object.addComponent<Gauge>();
        eng::tween::valueTo(
            object, swing(Options().set("from", 0).set("to", 1).set("onupdate", "SetFill"), i));
        break;
    }
  }
  return world;
}

eng::WorldHandle pathWorld() {
  auto world = eng::makeWorld();
  eng::tween::install(*world);
  const std::vector<vec3> block = {{0, 0, 0}, {40, 0, 0}, {40, 0, 60}, {0, 0, 60}, {-20, 0, 30}};
  eng::path::PathSettings settings;
  settings.kind = eng::path::PathKind::Curved;
  settings.closed = true;
  settings.timing = eng::path::Timing::Speed;
  settings.duration = 8;
  settings.loop = eng::path::Loop::Restart;
  settings.loops = -1;
  settings.orient = true;
  settings.lookAhead = 0.01f;
  settings.lockRotation = eng::path::Axes::X | eng::path::Axes::Z;
  for (int i = 0; i < kPathTweens; ++i) {
    eng::GameObject& car = eng::createObject(*world, "car");
    // Each car shifts its own copy of the corners. Shifting `block` itself would add every car's
    // offset to the next one's.
    std::vector<vec3> points = block;
    // Car 85 gets column 5 and row 2, so its block is moved by (500, 0, 200). With 1,000 cars the
    // grid is 40 columns by 25 rows.
    const int column = i % 40, row = i / 40;  // rows of forty blocks, 100 apart
    for (vec3& p : points)
      p += vec3(static_cast<float>(column) * 100, 0, static_cast<float>(row) * 100);
    eng::path::start(car.transform(), points, settings);
  }
  return world;
}

// Builds the world once, outside the timed loop, and then steps that same world in every
// iteration. The tweens therefore carry on from frame to frame, and neither set-up nor the first
// step is measured.
void runFrames(benchmark::State& state, eng::WorldHandle (*make)()) {
  eng::setLogEcho(false);
  auto world = make();
  eng::frame(*world, kFrame);  // every tween past its first step
  for (auto _ : state) eng::frame(*world, kFrame);
}

void BM_Frame5000MoveTweens(benchmark::State& state) {
  runFrames(state, moveWorld);
}
void BM_Frame5000MixedTweens(benchmark::State& state) {
  runFrames(state, mixedWorld);
}
void BM_Frame1000PathTweens(benchmark::State& state) {
  runFrames(state, pathWorld);
}

// Measures starting the tweens plus the first frame. A tween starts only once, so each iteration
// needs a fresh world; building and destroying it happens with the timer paused.
void BM_Start5000Tweens(benchmark::State& state) {
  eng::setLogEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto world = eng::makeWorld();
    eng::tween::install(*world);
    // Plain pointers into the world, which owns the objects. They are used only before the world
    // is reset at the end of the iteration.
    std::vector<eng::GameObject*> objects;
    objects.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) objects.push_back(&eng::createObject(*world, "o"));
    state.ResumeTiming();
    for (int i = 0; i < kTweens; ++i) {
      eng::tween::moveTo(*objects[static_cast<std::size_t>(i)], swing(Options().set("x", i), i));
    }
    eng::frame(*world, kFrame);  // the frame in which they all begin
    state.PauseTiming();
    // Destroys the world explicitly while the timer is paused. Left to the end of the scope, the
    // teardown would run after timing resumes and be counted.
    world.reset();
    // The timer has to be running again when the loop comes back round, as the library expects
    // pauses and resumes to pair up within an iteration.
    state.ResumeTiming();
  }
}

// Only the aggregates of the five repetitions are printed, not the single runs. In this unit the
// 0.5 ms goal reads as 500.
BENCHMARK(BM_Frame5000MoveTweens)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame5000MixedTweens)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame1000PathTweens)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Start5000Tweens)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
