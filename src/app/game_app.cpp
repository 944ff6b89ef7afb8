#include "app/game_app.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/autoplay_run.h"
#include "app/engine_systems.h"
#include "app/input_script.h"
#include "app/output_path.h"
#include "app/script_actions.h"
#include "app/script_player.h"
#include "app/session_recorder.h"
#include "app/state_dump.h"
#include "app/window_run.h"
#include "content/scenes.h"
#include "engine/ads/current_service.h"
#include "engine/ads/simulated_service.h"
#include "engine/ads/store_link.h"
#include "engine/anim/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/core/random.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/platform/game_display.h"
#include "engine/scene/scene_render_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/settings/prefs_path.h"
#include "engine/ui/ui_system.h"
#include "menu/first_run.h"
#include "menu/quality_choice.h"
#include "state/my_gameprefs.h"

namespace app {
namespace {

// An autopilot run without a length ends when the pilot is done, or after this long.
constexpr double kLongestAutoplaySeconds = 4 * 3600.0;
// A change still waiting for the file at exit gets this long before it is given up.
constexpr auto kExitWait = std::chrono::seconds(10);

int fail(const std::string& message) {
  std::fprintf(stderr, "stomp: %s\n", eng::printable(message).c_str());
  return 2;
}

std::string quotedPath(const std::string& path) {
  return "'" + eng::printable(path) + "'";
}

// Every file the run writes at its end must be writable before the run starts.
std::optional<std::string> outputProblem(const RunOptions& options) {
  const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
      {"--dump", &options.dumpPath},
      {"--screenshot", &options.screenshotPath},
      {"--record", &options.recordPath},
      {"--report", &options.reportPath}};
  for (const auto& [option, path] : outputs) {
    if (!*path) continue;
    if (auto problem = outputPathProblem(**path)) {
      return std::string(option) + " " + quotedPath(**path) + ": " + *problem;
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
      return "--prefs " + quotedPath(*options.prefsPath) + ": " + *problem;
    }
    // A damaged file is kept as it is and the run goes on in memory (the store says so).
    eng::setPrefs(eng::Prefs::open(*options.prefsPath));
  } else {
    eng::setPrefs(eng::openDefaultPrefs());
  }
  if (eng::prefs().inUse()) {
    const std::string file = eng::prefs().file().string();
    eng::setPrefs(nullptr);
    return "progress file " + quotedPath(file) + " is in use by another running Stomp City";
  }
  return std::nullopt;
}

// Waits for changes that could not be written at once, then closes the file.
int closeProgress(int status) {
  eng::Prefs& store = eng::prefs();
  if (!store.flush(kExitWait)) {
    // Changes only wait without a failure while another program holds the file's lock.
    const std::string why = store.savingProblem().empty()
                                ? "another program held the file's write lock"
                                : store.savingProblem();
    status = fail(std::to_string(store.waitingChanges()) +
                  " changes to stored progress could not be written to " +
                  quotedPath(store.file().string()) + " (" + why + ")");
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
    storeForestLevel(*options.level);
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

// A headless run shows no frames, so its render steps collect and draw nothing.
void drawNothingEachFrame(eng::World& world) {
  eng::SceneRenderSystem::of(world).setCollectEachFrame(false);
  if (auto* ui = eng::systemOf<eng::ui::UiSystem>(world)) ui->setDrawEachFrame(false);
  eng::AnimationSystem::of(world).setDrawsEachFrame(false);
}

// Renders the state the last frame left, offscreen, at the window's default size.
bool writeScreenshot(const std::string& path, eng::World& world) {
  if (auto* animation = eng::systemOf<eng::AnimationSystem>(world)) animation->writeOwedPoses();
  if (auto* ui = eng::systemOf<eng::ui::UiSystem>(world)) ui->buildDrawList(world);
  eng::SceneRenderSystem& scene = eng::SceneRenderSystem::of(world);
  const glm::ivec2 size = scene.screenSize();
  eng::RenderOptions options;
  options.quality = scene.quality();
  return eng::renderScreenshot(scene.collect(), size.x, size.y, path, options);
}

bool writeDump(const std::string& path, const eng::World& world) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << dumpText(dumpState(world)) << '\n';
  file.close();
  return !file.fail();
}

// A recording's session fills in what the command line leaves open: the seed, the frame time,
// the first scene, the ads' answers and the run's length.
RunOptions withSession(RunOptions o, const ScriptSession& session) {
  if (!o.seedGiven && session.seed) o.seed = *session.seed;
  if (!o.dtGiven && session.dt) o.dt = *session.dt;
  if (!o.scene && !o.level && session.scene) o.scene = *session.scene;
  if (!o.adsGiven && session.ads) {
    if (const auto mode = eng::ads::parseAdMode(*session.ads)) o.ads = *mode;
  }
  if (!o.frames && !o.seconds) {
    if (!session.frameTimes.empty()) {
      o.frames = static_cast<long>(session.frameTimes.size());
    } else if (session.frames) {
      o.frames = *session.frames;
    }
  }
  return o;
}

void storeSessionPrefs(const ScriptSession& session) {
  for (const auto& [key, value] : session.prefs) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      eng::prefs().setInt(key, *number);
    } else {
      eng::prefs().setString(key, std::get<std::string>(value));
    }
  }
}

// How this run begins, for --record: the store as the first scene will find it.
ScriptSession sessionStart(const RunOptions& options, const std::string& start) {
  ScriptSession session;
  session.seed = options.seed;
  session.scene = start;
  session.ads = std::string(eng::ads::adModeName(options.ads));
  if (options.headless) session.dt = options.dt;
  for (const eng::PrefsEntry& entry : eng::prefs().all()) {
    if (entry.kind == eng::PrefsKind::Int) {
      session.prefs.emplace_back(entry.key, entry.intValue);
    } else {
      session.prefs.emplace_back(entry.key, entry.stringValue);
    }
  }
  return session;
}

autoplay::AutopilotPlan autopilotPlan(const RunOptions& options) {
  autoplay::AutopilotPlan plan;
  plan.seed = options.seed;
  plan.trace = std::getenv("STOMP_AUTOPLAY_TRACE") != nullptr;
  if (options.campaign) plan.forestLevels = kForestLevels;
  if (options.level) {
    plan.oneLevel = true;
    plan.level = *options.level;
    plan.theme = options.scene == kForestScene ? "forest" : "city";
  }
  return plan;
}

// One line per level as it went, or for a campaign the table; --report writes it as JSON.
bool reportPlayed(const RunOptions& options, const std::vector<autoplay::PlayedLevel>& played) {
  if (options.campaign) {
    std::printf("%s", levelTable(levelRows(played)).c_str());
  } else {
    for (const autoplay::PlayedLevel& level : played)
      std::printf("%s\n", reportLine(level).c_str());
  }
  std::fflush(stdout);
  if (!options.reportPath) return true;
  std::ofstream file(*options.reportPath, std::ios::binary | std::ios::trunc);
  file << levelReport(levelRows(played)).dump(2) << '\n';
  if (!file.fail()) return true;
  std::fprintf(stderr, "stomp: --report: cannot write %s\n",
               quotedPath(*options.reportPath).c_str());
  return false;
}

long headlessLength(const RunOptions& options) {
  if (options.autoplay && !options.frames && !options.seconds) {
    return static_cast<long>(kLongestAutoplaySeconds / options.dt);
  }
  return headlessFrameCount(options);
}

// The run itself, with the store open.
int playRun(const RunOptions& given, LoadedScript script) {
  const RunOptions options = script.session ? withSession(given, *script.session) : given;
  for (const std::string& warning : script.warnings) eng::logWarning(warning);
  eng::random().seed(options.seed);
  eng::ads::setService(eng::ads::makeSimulatedAdService(options.ads, options.seed));
  eng::ads::setHeadlessLinks(options.headless);
  content::registerBehaviourClasses();

  const eng::WorldHandle ownedWorld = eng::makeWorld(content::gameScenes());
  eng::World& world = *ownedWorld;
  eng::setSlowHookThreshold(world, options.slowHooksMs.value_or(0));
  const std::string start = startSceneName(options, eng::scenes(world));
  installEngineSystems(world);
  EngineScriptActions actions(*eng::systemOf<eng::InputSystem>(world));
  const std::vector<float> frameTimes =
      script.session ? script.session->frameTimes : std::vector<float>{};
  if (script.session && script.session->screen) actions.screen(world, *script.session->screen);
  auto& player =
      eng::addSystem(world, std::make_unique<ScriptPlayer>(std::move(script.events), actions));
  AutoplaySystem* pilot = nullptr;
  if (options.autoplay) {
    pilot =
        &eng::addSystem(world, std::make_unique<AutoplaySystem>(autopilotPlan(options), actions));
  }
  if (script.session) storeSessionPrefs(*script.session);
  storeCommandLineChoices(options);
  applyQualityChoice(world);  // a level started from the command line keeps the player's choice
  std::optional<SessionRecorder> recorder;
  if (options.recordPath) recorder.emplace(sessionStart(options, start));

  if (!options.headless) {
    const int status = runWindowed(world, options, player, start, recorder ? &*recorder : nullptr);
    if (status != 0) return status;
  } else {
    drawNothingEachFrame(world);
    eng::loadSceneNow(world, start);
    const long frames = headlessLength(options);
    for (long i = 0; i < frames && !player.quitRequested(); ++i) {
      if (pilot && pilot->pilot().finished()) break;
      eng::frame(world, i < static_cast<long>(frameTimes.size())
                            ? frameTimes[static_cast<std::size_t>(i)]
                            : options.dt);
    }
    if (options.screenshotPath && !writeScreenshot(*options.screenshotPath, world)) {
      return fail("--screenshot: cannot write " + quotedPath(*options.screenshotPath));
    }
  }
  if (pilot) {
    if (recorder) recorder->addAll(pilot->events());
    if (!reportPlayed(options, pilot->pilot().played())) return 2;
  }
  if (recorder &&
      !recorder->write(*options.recordPath, static_cast<long>(eng::timeOf(world).frameCount()))) {
    return 2;
  }
  if (options.dumpPath && !writeDump(*options.dumpPath, world)) {
    return fail("--dump: cannot write " + quotedPath(*options.dumpPath));
  }
  return 0;
}

}  // namespace

int runGame(const RunOptions& options) {
  const eng::SceneRegistry scenes = content::gameScenes();
  const std::string start = startSceneName(options, scenes);
  if (!scenes.byName(start)) {
    return fail("--scene: there is no scene named " + quotedPath(start));
  }
  if (auto problem = outputProblem(options)) return fail(*problem);
  LoadedScript script;
  if (options.scriptPath) {
    script = loadScript(*options.scriptPath);
    if (script.error)
      return fail("--script " + quotedPath(*options.scriptPath) + " " + *script.error);
  }
  // A recording brings the stored progress it began with: it plays from memory unless a
  // progress file is named, so a replay never writes over the player's own.
  RunOptions run = options;
  if (script.session && !run.prefsPath) run.prefsPath = ":memory:";
  // A campaign starts from a fresh store, and never from the player's own.
  if (run.campaign && !run.prefsPath) run.prefsPath = ":memory:";
  if (auto problem = openProgress(run)) return fail(*problem);
  return closeProgress(playRun(run, std::move(script)));
}

}  // namespace app
