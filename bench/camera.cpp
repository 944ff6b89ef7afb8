// The follow camera's work per frame in the full city: the rig's step (drag input, damping,
// placement) and the lens (keeping out of buildings, the rays to the dinosaur that pick the
// buildings to see through, and the fades). Measured where nothing is in the way and where the
// dinosaur stands between towers with one faded. Goal: well under 0.1 ms a frame.

#include <benchmark/benchmark.h>

#include "app/engine_systems.h"
#include "camera/camera_smooth_follow_with_rotation.h"
#include "camera/follow_lens.h"
#include "content/scenes.h"
#include "dino/dino_controller.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/ui_queries.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct City {
  City() : world(content::gameScenes()) {
    eng::setLogEcho(false);
    eng::setPrefs(eng::Prefs::inMemory());
    eng::prefs().setInt("CurrentThemeLevelC", 1);
    eng::prefs().setInt("GameThemeB", 1);
    app::installEngineSystems(world);
    world.loadSceneNow("LurvoGamePlay");
    run(1);
    eng::ui::clickButton(world, "HelpcloseBtn");
    run(1);
    eng::ui::clickButton(world, "MissionContinue");
    run(1);
    rig = CameraSmoothFollowWithRotation::Instance.get();
    lens = world.findComponent<FollowLens>();
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.frame(kFrame);
  }
  // Turns the dinosaur about and walks it into the alley between the towers of its block,
  // where the tower beside it stands between the camera and its flank.
  void walkIntoTheAlley() {
    auto& input = *world.system<eng::InputSystem>();
    input.setStickAxis("Horizontal", -1);
    run(1.5f);
    input.setStickAxis("Horizontal", 0);
    input.setStickAxis("Vertical", 0.5f);
    run(5);
    input.setStickAxis("Vertical", 0);
    run(1);
  }
  eng::World world;
  CameraSmoothFollowWithRotation* rig = nullptr;
  FollowLens* lens = nullptr;
};

void step(benchmark::State& state, City& city) {
  for (auto _ : state) {
    city.rig->onLateFrame();
    city.lens->onLateFrame();
  }
  state.counters["faded"] = static_cast<double>(city.lens->fader().fadingCount());
}

void FollowRigAndSeeThroughOnTheStreet(benchmark::State& state) {
  City city;
  step(state, city);
}
BENCHMARK(FollowRigAndSeeThroughOnTheStreet)->Unit(benchmark::kMicrosecond);

void FollowRigAndSeeThroughBetweenTowers(benchmark::State& state) {
  City city;
  city.walkIntoTheAlley();
  step(state, city);
}
BENCHMARK(FollowRigAndSeeThroughBetweenTowers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
