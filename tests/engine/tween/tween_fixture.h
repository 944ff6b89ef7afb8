#pragma once
// A small scene for tween tests: a world stepped at a fixed 0.1 s, a fadeable stand-in for UI
// images, and a behaviour that records the methods tweens call by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/fadeable.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/tween/tweens.h"

namespace tweentest {

inline constexpr float kStep = 0.1f;

class FakeImage : public eng::Component, public eng::Fadeable {
 public:
  explicit FakeImage(float alpha = 1) : alpha_(alpha) {}
  float alpha() const override { return alpha_; }
  void setAlpha(float alpha) override { alpha_ = alpha; }

 private:
  float alpha_;
};

class Listener : public eng::Behaviour {
 public:
  std::vector<float> numbers;
  std::vector<eng::vec3> vectors;
  std::vector<std::string> calls;

  static void describe(eng::ClassInfo<Listener>& c) {
    c.name("Listener")
        .call("OnNumber", &Listener::OnNumber)
        .call("OnVector", &Listener::OnVector)
        .call("Done", &Listener::Done)
        .call("Tick", &Listener::Tick);
  }
  void OnNumber(float v) { numbers.push_back(v); }
  void OnVector(eng::vec3 v) { vectors.push_back(v); }
  void Done() { calls.push_back("Done@" + std::to_string(eng::time().frameCount())); }
  void Tick() { calls.push_back("Tick"); }
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
    eng::tween::install(world);
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) eng::frame(world, kStep);
  }
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
};

}  // namespace tweentest
