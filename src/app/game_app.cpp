#include "app/game_app.h"

#include <cstdio>
#include <fstream>

#include "app/engine_systems.h"
#include "app/input_script.h"
#include "app/script_actions.h"
#include "app/script_player.h"
#include "app/state_dump.h"
#include "app/window_run.h"
#include "content/scenes.h"
#include "engine/ads/current_service.h"
#include "engine/ads/simulated_service.h"
#include "engine/ads/store_link.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/game_display.h"
#include "engine/scene/scene_render_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/settings/prefs_path.h"
#include "state/my_gameprefs.h"

namespace app {
namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "stomp: %s\n", message.c_str());
  return 2;
}

// Opens the progress store; returns a reason when an explicitly named file cannot be used.
std::optional<std::string> openProgress(const RunOptions& options) {
  if (!options.prefsPath) {
    eng::setPrefs(eng::openDefaultPrefs());
    return std::nullopt;
  }
  if (auto problem = eng::prefsPathProblem(*options.prefsPath)) {
    return "--prefs '" + *options.prefsPath + "': " + *problem;
  }
  // A damaged file is kept as it is and the run goes on in memory (the store says so).
  eng::setPrefs(eng::Prefs::open(*options.prefsPath));
  return std::nullopt;
}

// What the menu stores before it starts a level.
void storeCommandLineChoices(const RunOptions& options) {
  if (options.level) {
    eng::prefs().setInt(MyGameprefs::Current1Level, *options.level);
    eng::prefs().setInt(MyGameprefs::GameTheme, 1);
  }
  if (options.dino) eng::prefs().setInt(MyGameprefs::SelectedDino, *options.dino);
}

std::string startSceneName(const RunOptions& options, const eng::SceneRegistry& scenes) {
  if (options.scene) return *options.scene;
  if (options.level) return "LurvoGamePlay";
  return scenes.byIndex(0)->name;
}

// Renders the state the last frame left, offscreen, at the window's default size.
bool writeScreenshot(const std::string& path, eng::World& world) {
  eng::SceneRenderSystem& scene = eng::SceneRenderSystem::of(world);
  const glm::ivec2 size = scene.screenSize();
  return eng::renderScreenshot(scene.collect(), size.x, size.y, path);
}

bool writeDump(const std::string& path, const eng::World& world) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << dumpState(world).dump(2) << '\n';
  return static_cast<bool>(file);
}

}  // namespace

int runGame(const RunOptions& options) {
  if (auto problem = openProgress(options)) return fail(*problem);

  LoadedScript script;
  if (options.scriptPath) {
    script = loadScript(*options.scriptPath);
    if (script.error) return fail("--script '" + *options.scriptPath + "' " + *script.error);
  }
  for (const std::string& warning : script.warnings) eng::logWarning(warning);

  eng::random().seed(options.seed);
  eng::ads::setService(eng::ads::makeSimulatedAdService(options.ads, options.seed));
  eng::ads::setHeadlessLinks(options.headless);
  content::registerBehaviourClasses();

  eng::World world(content::gameScenes());
  const std::string start = startSceneName(options, world.scenes());
  if (!world.scenes().byName(start))
    return fail("--scene: there is no scene named '" + start + "'");

  installEngineSystems(world);
  EngineScriptActions actions(*world.system<eng::InputSystem>());
  auto& player = world.addSystem(std::make_unique<ScriptPlayer>(std::move(script.events), actions));
  storeCommandLineChoices(options);
  world.loadSceneNow(start);

  if (!options.headless) {
    if (const int status = runWindowed(world, options, player); status != 0) return status;
  } else {
    const long frames = headlessFrameCount(options);
    for (long i = 0; i < frames && !player.quitRequested(); ++i) world.frame(options.dt);
    if (options.screenshotPath && !writeScreenshot(*options.screenshotPath, world)) {
      return fail("--screenshot: cannot write '" + *options.screenshotPath + "'");
    }
  }
  if (options.dumpPath && !writeDump(*options.dumpPath, world)) {
    eng::logError("dump: cannot write '" + *options.dumpPath + "'");
    return 2;
  }
  return 0;
}

}  // namespace app
