// Animation cost: a crowd of rigs blending two clips at once, as a busy street of walkers does.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"

namespace {

constexpr int kRigs = 200;
constexpr int kBones = 12;
constexpr float kFrame = 1.0f / 60;

// A chain of bones, each path one deeper: "b0", "b0/b1", ...
std::vector<std::string> bonePaths() {
  std::vector<std::string> paths;
  std::string path;
  for (int i = 0; i < kBones; ++i) {
    path += (i ? "/b" : "b") + std::to_string(i);
    paths.push_back(path);
  }
  return paths;
}

// A swinging gait: every bone rocks and bobs over five keys.
eng::ClipPtr gait(const std::string& name, float period, float swing) {
  auto clip = std::make_shared<eng::AnimationClip>(name, eng::WrapMode::Loop);
  const std::vector<std::string> paths = bonePaths();
  for (int b = 0; b < kBones; ++b) {
    eng::ClipTrack& track = clip->track(paths[b]);
    for (int k = 0; k <= 4; ++k) {
      const float t = period * k / 4;
      const float phase = std::sin(6.2831853f * k / 4 + b);
      track.positionKey(t, {0, 0.5f + 0.05f * phase, 0});
      track.eulerKey(t, {swing * phase, 0, 0});
    }
  }
  return clip;
}

void buildRig(eng::World& world, const eng::ClipPtr& walk, const eng::ClipPtr& run) {
  eng::GameObject& root = eng::createObject(world, "walker");
  eng::Transform* parent = &root.transform();
  for (int b = 0; b < kBones; ++b) {
    parent = &eng::createObject(world, "b" + std::to_string(b), parent).transform();
  }
  eng::Animation& anim = root.addComponent<eng::Animation>();
  anim.addClip(walk);
  anim.addClip(run);
}

// Every rig is always half-way through some cross-fade: they switch clips every 0.3 s.
void CrossFadingCrowd(benchmark::State& state) {
  eng::setLogEcho(false);
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  const eng::ClipPtr walk = gait("WalkNew", 1.0f, 20);
  const eng::ClipPtr run = gait("RunNew", 0.6f, 35);
  for (int i = 0; i < kRigs; ++i) buildRig(world, walk, run);
  std::vector<eng::Animation*> players = eng::findComponents<eng::Animation>(world);
  eng::frame(world, kFrame);

  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 18 == 0) {
      const char* next = (frame / 18) % 2 ? "RunNew" : "WalkNew";
      for (eng::Animation* anim : players) anim->crossFade(next);
    }
    eng::frame(world, kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kRigs);
}
BENCHMARK(CrossFadingCrowd)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
