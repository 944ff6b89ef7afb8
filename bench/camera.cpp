// The follow camera's work per frame in the full city: the rig's step (drag input, damping,
// placement) and the lens (keeping out of buildings, the lines to the dinosaur that pick the
// buildings to see through, and the fades). Measured where nothing is in the way and with the
// view swung over a building that stands in the way. Goal: well under 0.1 ms a frame.

#include <benchmark/benchmark.h>

#include "app/engine_systems.h"
#include "camera/camera_smooth_follow_with_rotation.h"
#include "camera/follow_lens.h"
#include "content/scenes.h"
#include "dino/dino_controller.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/ui_queries.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct City {
  City() : ownedWorld(eng::makeWorld(content::gameScenes())), world(*ownedWorld) {
    eng::setLogEcho(false);
    eng::setPrefs(eng::Prefs::inMemory());
    eng::prefs().setInt("CurrentThemeLevelC", 1);
    eng::prefs().setInt("GameThemeB", 1);
    app::installEngineSystems(world);
    eng::loadSceneNow(world, "LurvoGamePlay");
    run(1);
    eng::ui::clickButton(world, "HelpcloseBtn");
    run(1);
    eng::ui::clickButton(world, "MissionContinue");
    run(1);
    rig = CameraSmoothFollowWithRotation::Instance.get();
    lens = eng::findComponent<FollowLens>(world);
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) eng::frame(world, kFrame);
  }
  void sticks(float horizontal, float vertical, float seconds) {
    auto& input = *eng::systemOf<eng::InputSystem>(world);
    input.setStickAxis("Horizontal", horizontal);
    input.setStickAxis("Vertical", vertical);
    run(seconds);
  }
  // Turns the dinosaur about, stops it on the sidewalk before a low tower and drags the view
  // round over the tower's roof, so the tower stands between the view and the dinosaur.
  void swingOverABuilding() {
    sticks(-1, 0, 1.5f);
    sticks(0, 0.5f, 1.1f);
    sticks(-1, 0, 1.5f);
    sticks(0, 0.5f, 2.2f);
    sticks(0, 0, 0.3f);
    auto& input = *eng::systemOf<eng::InputSystem>(world);
    input.injectPointer({800, 400}, 0, eng::PointerAction::Move);
    input.injectPointer({800, 400}, 0, eng::PointerAction::Down);
    run(0.1f);
    for (int i = 1; i <= 18; ++i) {
      input.injectPointer({800.0f - 22 * static_cast<float>(i), 400}, 0, eng::PointerAction::Move);
      run(0.05f);
    }
    input.injectPointer({404, 400}, 0, eng::PointerAction::Up);
    run(2);
  }
  const eng::WorldHandle ownedWorld;
  eng::World& world;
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

void FollowRigAndSeeThroughOverABuilding(benchmark::State& state) {
  City city;
  city.swingOverABuilding();
  step(state, city);
}
BENCHMARK(FollowRigAndSeeThroughOverABuilding)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
