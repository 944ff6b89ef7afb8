#pragma once
// The command line of `stomp`.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ads/ad_mode.h"

namespace app {

// The scene of the forest levels: with it, --level names a forest level.
inline constexpr const char* kForestScene = "Forest_Final";
inline constexpr int kCityLevels = 15;
inline constexpr int kForestLevels = 10;

struct RunOptions {
  bool headless = false;
  std::optional<std::string> scene;
  std::optional<int> level;
  std::optional<int> dino;
  std::optional<double> seconds;
  std::optional<long> frames;
  float dt = 1.0f / 60.0f;
  std::uint64_t seed = 1;
  // Given on the command line (else a recording's session may supply them).
  bool seedGiven = false;
  bool dtGiven = false;
  bool adsGiven = false;
  std::optional<std::string> prefsPath;
  std::optional<std::string> scriptPath;
  std::optional<std::string> dumpPath;
  std::optional<std::string> screenshotPath;
  eng::ads::AdMode ads = eng::ads::AdMode::Fill;
  // The autopilot plays (see src/autoplay/); with --level it plays that level to its outcome.
  bool autoplay = false;
  // The autopilot plays the whole game from the start-up scene: city levels 1 to 15 through
  // the menu, then forest levels 1 to 10. Without --prefs it plays from memory.
  bool campaign = false;
  // The autopilot's table of levels played, as JSON.
  std::optional<std::string> reportPath;
  // Writes the run's input as a script that --script replays to the same state.
  std::optional<std::string> recordPath;
  std::optional<double> slowHooksMs;
};

struct ParsedCommandLine {
  std::optional<RunOptions> options;  // empty: exit with `exitCode` after printing `message`
  int exitCode = 0;
  std::string message;
};

ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

// How many frames a headless run lasts: --frames, else --seconds / --dt, else 10 s worth.
long headlessFrameCount(const RunOptions& options);

}  // namespace app
