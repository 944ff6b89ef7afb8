/*
 * Turns argv into either a filled RunOptions or one message with an exit code. CLI11 writes flags,
 * paths and the scene straight into RunOptions, while numbers and the ad mode wait as text in
 * RawOptions until the whole line is parsed. The checks then run in a fixed order, empty values,
 * numbers, ad mode, run length and clashing options, and the first one that fails ends the work.
 * Each check returns a Problem, which is nullopt on success and otherwise the line that refuse
 * wraps.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/printable.h"

namespace app {
namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr double kLongestRunSeconds = 24 * 3600.0;
constexpr double kShortestFrame = 1e-4;
// Caps --frames directly and --seconds through runLengthProblem, so the rounded count in
// headlessFrameCount fits a long.
constexpr long kMostFrames = 100'000'000;

using Problem = std::optional<std::string>;

std::string shown(const std::string& text) {
  return "'" + eng::printable(text) + "'";
}

// Whole numbers in decimal, nothing before or after, within [low, high].
template <class Int>
Problem readInteger(const char* option, const std::string& text, Int low, Int high, Int& out) {
  // from_chars skips no blanks and takes no plus sign, and for an unsigned Int no minus sign
  // either, so --seed -1 is reported as not a whole number.
  Int value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A number too big for Int leaves value unset but is still a range mistake, so it gets the same
  // message as one outside low and high: --level 16 and --level 99999999999 both name 1 to 15.
  // Text such as 12x stops early and falls through to the next check.
  if (error == std::errc::result_out_of_range ||
      (error == std::errc() && stop == end && (value < low || value > high))) {
    return std::string(option) + " must be between " + std::to_string(low) + " and " +
           std::to_string(high) + ", not " + shown(text);
  }
  if (error != std::errc() || stop != end) {
    return std::string(option) + " needs a whole number, not " + shown(text);
  }
  out = value;
  return std::nullopt;
}

// Stream formatting drops trailing zeros: the shortest frame reads 0.0001 here, where
// std::to_string would give 0.000100.
std::string decimal(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Finite decimal numbers within [low, high].
Problem readReal(const char* option, const std::string& text, double low, double high,
                 double& out) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  const bool outOfRange = error == std::errc::result_out_of_range;
  // from_chars also accepts inf and nan. They are refused here as not being numbers, because nan
  // would pass both comparisons below.
  if (!outOfRange && (error != std::errc() || stop != end || !std::isfinite(value))) {
    return std::string(option) + " needs a number, not " + shown(text);
  }
  if (outOfRange || value < low || value > high) {
    return std::string(option) + " must be between " + decimal(low) + " and " + decimal(high) +
           ", not " + shown(text);
  }
  out = value;
  return std::nullopt;
}

// The options whose text is checked after parsing. An empty optional means the option was not
// given, so the default in RunOptions stays.
struct RawOptions {
  std::optional<std::string> level, dino, seconds, frames, dt, seed, slowHooks;
  std::string ads = "fill";
};

// Needs o.scene to be filled already, since it decides the range of --level: 11 is accepted for
// the city but refused with Forest_Final, wherever --scene stands on the line. On a problem, o may
// be partly filled and must not be used.
Problem readNumbers(const RawOptions& raw, RunOptions& o) {
  if (raw.level) {
    int level = 0;
    // With the forest scene the number names one of the forest's levels.
    const int highest = o.scene == kForestScene ? kForestLevels : kCityLevels;
    if (auto p = readInteger("--level", *raw.level, 1, highest, level)) return p;
    o.level = level;
  }
  if (raw.dino) {
    int dino = 0;
    if (auto p = readInteger("--dino", *raw.dino, 0, 9, dino)) return p;
    o.dino = dino;
  }
  if (raw.seconds) {
    double seconds = 0;
    if (auto p = readReal("--seconds", *raw.seconds, 0, kLongestRunSeconds, seconds)) return p;
    o.seconds = seconds;
  }
  if (raw.frames) {
    long frames = 0;
    if (auto p = readInteger("--frames", *raw.frames, 0L, kMostFrames, frames)) return p;
    o.frames = frames;
  }
  if (raw.dt) {
    double dt = 0;
    if (auto p = readReal("--dt", *raw.dt, kShortestFrame, 1.0, dt)) return p;
    o.dt = static_cast<float>(dt);
    // dt holds 1/60 even when nothing was given, so its value cannot tell a default from a choice;
    // the flag does. The same goes for seedGiven.
    o.dtGiven = true;
  }
  if (raw.seed) {
    std::uint64_t seed = 0;
    if (auto p = readInteger("--seed", *raw.seed, std::uint64_t{0},
                             std::numeric_limits<std::uint64_t>::max(), seed)) {
      return p;
    }
    o.seed = seed;
    o.seedGiven = true;
  }
  if (raw.slowHooks) {
    double ms = 0;
    if (auto p = readReal("--slow-hooks", *raw.slowHooks, 0.001, 1000.0, ms)) return p;
    o.slowHooksMs = ms;
  }
  return std::nullopt;
}

// An option given with an empty value is a mistake (a shell variable that was not set), not a
// request for the default.
Problem emptyValue(const CLI::App& cli) {
  for (const CLI::Option* option : cli.get_options()) {
    // Flags expect no value, so they are passed over along with options that were not used.
    if (option->count() == 0 || option->get_expected_min() == 0) continue;
    for (const std::string& value : option->results()) {
      if (value.empty()) return option->get_name() + " needs a value";
    }
  }
  return std::nullopt;
}

// Each value can be in range while their quotient is not: 86400 seconds at 0.0001 is 864 million
// frames, over the cap, while at 1/60 it is about 5.2 million. With --frames the seconds are not
// used, and the default length stays far below the cap at any accepted dt.
Problem runLengthProblem(const RunOptions& o) {
  if (o.frames || !o.seconds) return std::nullopt;
  if (*o.seconds / o.dt > static_cast<double>(kMostFrames)) {
    return "--seconds " + decimal(*o.seconds) + " at --dt " + decimal(o.dt) + " is more than " +
           std::to_string(kMostFrames) + " frames";
  }
  return std::nullopt;
}

// A campaign starts from the start-up scene and chooses its own levels and dinosaurs.
Problem campaignProblem(const RunOptions& o) {
  if (!o.campaign) return std::nullopt;
  const std::pair<const char*, bool> clashes[] = {{"--level", o.level.has_value()},
                                                  {"--scene", o.scene.has_value()},
                                                  {"--dino", o.dino.has_value()},
                                                  {"--script", o.scriptPath.has_value()}};
  // The first clash in table order is the one reported, even if several options were given.
  for (const auto& [option, given] : clashes) {
    if (given) return std::string("--campaign plays every level from the start: drop ") + option;
  }
  return std::nullopt;
}

// Leaves options empty, which tells main to print the message to stderr and exit with 2.
ParsedCommandLine refuse(const std::string& why) {
  ParsedCommandLine result;
  result.exitCode = 2;
  result.message = "stomp: " + why;
  return result;
}

}  // namespace

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
  RunOptions o;
  RawOptions raw;
  CLI::App cli{"Stomp City: steer a dinosaur through the city and smash it.", "stomp"};
  cli.add_flag("--headless", o.headless, "Run without a window, sound or GL context");
  cli.add_option("--scene", o.scene, "Start in this scene instead of build index 0");
  cli.add_option("--level", raw.level,
                 "Play this level as the menu stores it: city 1 to 15, or forest 1 to 10 with "
                 "--scene Forest_Final");
  cli.add_option("--dino", raw.dino, "Play the dinosaur at this list position, 0 to 9");
  cli.add_option("--seconds", raw.seconds, "Length of a headless run, unscaled seconds");
  cli.add_option("--frames", raw.frames, "Length of a headless run in frames");
  cli.add_option("--dt", raw.dt, "Fixed frame time of a headless run (default 1/60)");
  cli.add_option("--seed", raw.seed, "Seed of the engine's random generator");
  cli.add_option("--prefs", o.prefsPath, "Stored-progress file (:memory: allowed)");
  cli.add_option("--script", o.scriptPath, "Timed input events, JSON");
  cli.add_option("--dump", o.dumpPath, "Write the state at exit as JSON");
  cli.add_option("--screenshot", o.screenshotPath, "Render the last frame offscreen to PNG");
  cli.add_option("--slow-hooks", raw.slowHooks,
                 "Log every hook or named call that takes longer than this many milliseconds");
  cli.add_option("--ads", raw.ads, "How the simulated ad service answers: fill, nofill or slow");
  cli.add_flag("--autoplay", o.autoplay,
               "The autopilot plays: through the menu level after level, or the --level given");
  cli.add_flag("--campaign", o.campaign,
               "The autopilot plays the whole game from a fresh start: the fifteen city levels "
               "through the menu, then the ten forest levels");
  cli.add_option("--report", o.reportPath, "Write the autopilot's table of levels played as JSON");
  cli.add_option("--record", o.recordPath,
                 "Write the run's input (yours or the autopilot's) as a replayable script");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    ParsedCommandLine help;
    help.message = cli.help();
    return help;
  } catch (const CLI::ParseError& e) {
    return refuse(eng::printable(e.what()) + " (see stomp --help)");
  }
  // Comes before readNumbers, so that an empty number is reported as a missing value rather than
  // as a malformed one.
  if (auto problem = emptyValue(cli)) return refuse(*problem);
  if (auto problem = readNumbers(raw, o)) return refuse(*problem);
  const auto mode = eng::ads::parseAdMode(raw.ads);
  if (!mode) return refuse("--ads must be fill, nofill or slow, not " + shown(raw.ads));
  o.ads = *mode;
  // raw.ads starts as fill, so only the count shows whether the user asked for it.
  o.adsGiven = cli.count("--ads") > 0;
  if (auto problem = runLengthProblem(o)) return refuse(*problem);
  if (auto problem = campaignProblem(o)) return refuse(*problem);
  // Set before the checks below, so that --campaign alone satisfies --report and a headless
  // --record. It follows campaignProblem, which has its own wording for --script.
  if (o.campaign) o.autoplay = true;
  if (o.autoplay && o.scriptPath) return refuse("--autoplay plays by itself: drop --script");
  if (o.reportPath && !o.autoplay) return refuse("--report needs --autoplay or --campaign");
  if (o.recordPath && o.scriptPath) {
    return refuse(
        "--record writes the input of a session played by hand or by --autoplay, not "
        "of a --script");
  }
  if (o.recordPath && o.headless && !o.autoplay) {
    return refuse("--record needs a window to play in, or --autoplay to play headless");
  }
  ParsedCommandLine result;
  result.options = o;
  return result;
}

long headlessFrameCount(const RunOptions& options) {
  if (options.frames) return *options.frames;
  const double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
  // Rounds because dt is a float slightly above 1/60: 10 / dt comes to about 599.99997, which
  // truncation would turn into 599 frames instead of 600.
  return static_cast<long>(std::llround(seconds / options.dt));
}

}  // namespace app
