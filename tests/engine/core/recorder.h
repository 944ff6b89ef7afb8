/*
 * Hooks and callable methods all report through note, which puts the label in front, so one flat
 * list shows the order of calls across several behaviours. The names registered in describe are
 * what invoke, startRoutine and sendMessage look up. runFor steps a world by its unscaled clock,
 * so it also ends when the time scale is zero.
 */
#pragma once
// A behaviour that writes every hook call into a shared journal, for tests of call order.

#include <string>
#include <vector>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"

namespace test {

// One list for the whole program, kept between tests; a test that compares it must clear it first.
inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

class Recorder : public eng::Behaviour {
 public:
  std::string label = "r";
  int pings = 0;

  static void describe(eng::ClassInfo<Recorder>& c) {
    c.name("Recorder")
        .call("Ping", &Recorder::Ping)
        .call("Tag", &Recorder::Tag)
        .call("Hurt", &Recorder::Hurt)
        .call("Steps", &Recorder::Steps)
        .call("Poke", &Recorder::Poke);
  }

  void onCreate() override { note("create"); }
  void onFirstFrame() override { note("first"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
  void onPhysicsStep() override { note("physics"); }
  void onShown() override { note("shown"); }
  void onHidden() override { note("hidden"); }
  void onDestroyed() override { note("destroyed"); }

  void Ping() {
    ++pings;
    note("ping");
  }
  void Tag(std::string text) { note("tag:" + text); }
  // The cast drops the fraction, so 5.0 is written as "hurt:5".
  void Hurt(float amount) { note("hurt:" + std::to_string(static_cast<int>(amount))); }
  void Poke(eng::GameObject& by) { note("poke:" + by.name()); }
  // The first line is written before any wait, so it marks the start; the later ones show how far
  // the routine got.
  eng::Routine Steps() {
    note("steps:0");
    co_await eng::nextFrame();
    note("steps:1");
    co_await eng::waitSeconds(0.5f);
    note("steps:2");
  }

  void note(const std::string& what) { journal().push_back(label + ":" + what); }
};

// Runs frames until `seconds` of unscaled time have passed.
inline void runFor(eng::World& world, double seconds, float dt = 1.0f / 60.0f) {
  // The small tolerance avoids an extra frame when the summed steps end a rounding error short of
  // the target.
  const double end = eng::timeOf(world).unscaledTime() + seconds - 1e-9;
  while (eng::timeOf(world).unscaledTime() < end) eng::frame(world, dt);
}

}  // namespace test
