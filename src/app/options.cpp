#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cmath>

namespace app {
namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;

std::optional<std::string> checkRanges(const RunOptions& o) {
  if (!(o.dt > 0.0f && o.dt <= 1.0f)) return "--dt must be above 0 and at most 1 second";
  if (o.seconds && !(*o.seconds >= 0 && *o.seconds <= 24 * 3600.0)) {
    return "--seconds must be between 0 and 86400";
  }
  if (o.frames && *o.frames < 0) return "--frames must not be negative";
  if (o.level && (*o.level < 1 || *o.level > 15)) return "--level must be a city level, 1 to 15";
  if (o.dino && (*o.dino < 0 || *o.dino > 9)) return "--dino must be a dinosaur position, 0 to 9";
  return std::nullopt;
}

}  // namespace

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
  RunOptions o;
  CLI::App cli{"Stomp City: steer a dinosaur through the city and smash it.", "stomp"};
  cli.add_flag("--headless", o.headless, "Run without a window, sound or GL context");
  cli.add_option("--scene", o.scene, "Start in this scene instead of build index 0");
  cli.add_option("--level", o.level, "Play this city level (stores it as the menu does)");
  cli.add_option("--dino", o.dino, "Play the dinosaur at this list position, 0 to 9");
  cli.add_option("--seconds", o.seconds, "Length of a headless run, unscaled seconds");
  cli.add_option("--frames", o.frames, "Length of a headless run in frames");
  cli.add_option("--dt", o.dt, "Fixed frame time of a headless run (default 1/60)");
  cli.add_option("--seed", o.seed, "Seed of the engine's random generator");
  cli.add_option("--prefs", o.prefsPath, "Stored-progress file (:memory: allowed)");
  cli.add_option("--script", o.scriptPath, "Timed input events, JSON");
  cli.add_option("--dump", o.dumpPath, "Write the state at exit as JSON");
  cli.add_option("--screenshot", o.screenshotPath, "Render the last frame offscreen to PNG");
  std::string ads = "fill";
  cli.add_option("--ads", ads, "How the simulated ad service answers: fill, nofill or slow");

  ParsedCommandLine result;
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.message = cli.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.message = std::string("stomp: ") + e.what() + " (see stomp --help)";
    return result;
  }
  const auto mode = eng::ads::parseAdMode(ads);
  if (!mode) {
    result.exitCode = 2;
    result.message = "stomp: --ads must be fill, nofill or slow, not '" + ads + "'";
    return result;
  }
  o.ads = *mode;
  if (const auto problem = checkRanges(o)) {
    result.exitCode = 2;
    result.message = "stomp: " + *problem;
    return result;
  }
  result.options = o;
  return result;
}

long headlessFrameCount(const RunOptions& options) {
  if (options.frames) return *options.frames;
  const double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
  return static_cast<long>(std::llround(seconds / options.dt));
}

}  // namespace app
