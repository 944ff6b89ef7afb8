#include "app/game_app.h"

#include <cstdio>
#include <fstream>

#include "app/engine_systems.h"
#include "app/input_script.h"
#include "app/output_path.h"
#include "app/script_actions.h"
#include "app/script_player.h"
#include "app/state_dump.h"
#include "app/window_run.h"
#include "content/scenes.h"
#include "engine/ads/current_service.h"
#include "engine/ads/simulated_service.h"
#include "engine/ads/store_link.h"
#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/game_display.h"
#include "engine/scene/scene_render_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/settings/prefs_path.h"
#include "menu/first_run.h"
#include "state/my_gameprefs.h"

namespace app {
namespace {

constexpr int kForestTheme = 2;
// A change still waiting for the file at exit gets this long before it is given up.
constexpr auto kExitWait = std::chrono::seconds(10);

int fail(const std::string& message) {
  std::fprintf(stderr, "stomp: %s\n", eng::printable(message).c_str());
  return 2;
}

std::string quoted(const std::string& path) {
  return "'" + eng::printable(path) + "'";
}

// Every file the run writes at its end must be writable before the run starts.
std::optional<std::string> outputProblem(const RunOptions& options) {
  const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
      {"--dump", &options.dumpPath}, {"--screenshot", &options.screenshotPath}};
  for (const auto& [option, path] : outputs) {
    if (!*path) continue;
    if (auto problem = outputPathProblem(**path)) {
      return std::string(option) + " " + quoted(**path) + ": " + *problem;
    }
  }
  return std::nullopt;
}

// Opens the progress store; returns a reason when the run cannot go on with it: an explicitly
// named file that can never work, or a file another running game is using.
std::optional<std::string> openProgress(const RunOptions& options) {
  eng::setPrefs(nullptr);  // a store left open would hold the file's lock
  if (options.prefsPath) {
    if (auto problem = eng::prefsPathProblem(*options.prefsPath)) {
      return "--prefs " + quoted(*options.prefsPath) + ": " + *problem;
    }
    // A damaged file is kept as it is and the run goes on in memory (the store says so).
    eng::setPrefs(eng::Prefs::open(*options.prefsPath));
  } else {
    eng::setPrefs(eng::openDefaultPrefs());
  }
  if (eng::prefs().inUse()) {
    const std::string file = eng::prefs().file().string();
    eng::setPrefs(nullptr);
    return "progress file " + quoted(file) + " is in use by another running Stomp City";
  }
  return std::nullopt;
}

// Waits for changes that could not be written at once, then closes the file.
int closeProgress(int status) {
  eng::Prefs& store = eng::prefs();
  if (!store.flush(kExitWait)) {
    status = fail(std::to_string(store.waitingChanges()) +
                  " changes to stored progress could not be written to " +
                  quoted(store.file().string()) + " (" + store.savingProblem() + ")");
  }
  eng::setPrefs(nullptr);
  return status;
}

// What the menu stores before it starts a level. A level started from the menu always has the
// menu's first-run values behind it; without them the first later visit to the menu would take
// the first-run marker for missing and empty the wallet the level paid into. A forest level is
// stored as the forest's current level under the forest theme (any theme but 1).
void storeCommandLineChoices(const RunOptions& options) {
  eng::Prefs& store = eng::prefs();
  if (options.level) {
    menu::storeCreationDefaults(store);
    menu::storeFirstFrameDefaults(store);
  }
  if (options.level && options.scene == kForestScene) {
    store.setInt(MyGameprefs::Current2Level, *options.level);
    store.setInt(MyGameprefs::GameTheme, kForestTheme);
  } else if (options.level) {
    store.setInt(MyGameprefs::Current1Level, *options.level);
    store.setInt(MyGameprefs::GameTheme, 1);
  }
  if (options.dino) store.setInt(MyGameprefs::SelectedDino, *options.dino);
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
  file << dumpText(dumpState(world)) << '\n';
  file.close();
  return !file.fail();
}

// The run itself, with the store open.
int playRun(const RunOptions& options, LoadedScript script) {
  for (const std::string& warning : script.warnings) eng::logWarning(warning);
  eng::random().seed(options.seed);
  eng::ads::setService(eng::ads::makeSimulatedAdService(options.ads, options.seed));
  eng::ads::setHeadlessLinks(options.headless);
  content::registerBehaviourClasses();

  eng::World world(content::gameScenes());
  const std::string start = startSceneName(options, world.scenes());
  if (!world.scenes().byName(start))
    return fail("--scene: there is no scene named " + quoted(start));

  installEngineSystems(world);
  EngineScriptActions actions(*world.system<eng::InputSystem>());
  auto& player = world.addSystem(std::make_unique<ScriptPlayer>(std::move(script.events), actions));
  storeCommandLineChoices(options);

  if (!options.headless) {
    if (const int status = runWindowed(world, options, player, start); status != 0) return status;
  } else {
    world.loadSceneNow(start);
    const long frames = headlessFrameCount(options);
    for (long i = 0; i < frames && !player.quitRequested(); ++i) world.frame(options.dt);
    if (options.screenshotPath && !writeScreenshot(*options.screenshotPath, world)) {
      return fail("--screenshot: cannot write " + quoted(*options.screenshotPath));
    }
  }
  if (options.dumpPath && !writeDump(*options.dumpPath, world)) {
    return fail("--dump: cannot write " + quoted(*options.dumpPath));
  }
  return 0;
}

}  // namespace

int runGame(const RunOptions& options) {
  if (auto problem = outputProblem(options)) return fail(*problem);
  LoadedScript script;
  if (options.scriptPath) {
    script = loadScript(*options.scriptPath);
    if (script.error) return fail("--script " + quoted(*options.scriptPath) + " " + *script.error);
  }
  if (auto problem = openProgress(options)) return fail(*problem);
  return closeProgress(playRun(options, std::move(script)));
}

}  // namespace app
