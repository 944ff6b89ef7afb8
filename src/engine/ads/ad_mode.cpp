/*
 * Translates mode names both ways through one table and turns a mode into provider settings that
 * differ from the defaults in at most one value besides the seed.
 */
#include "engine/ads/ad_mode.h"

#include <array>
#include <utility>

namespace eng::ads {
namespace {

constexpr std::array<std::pair<std::string_view, AdMode>, 3> kModes{{
    {"fill", AdMode::Fill},
    {"nofill", AdMode::NoFill},
    {"slow", AdMode::Slow},
}};

}  // namespace

std::optional<AdMode> parseAdMode(std::string_view text) {
  for (const auto& [name, mode] : kModes) {
    // The match is exact: "Fill" or an empty text gives no mode.
    if (name == text) return mode;
  }
  return std::nullopt;
}

std::string_view adModeName(AdMode mode) {
  for (const auto& [name, candidate] : kModes) {
    if (candidate == mode) return name;
  }
  // Reached only by a value that the table does not list.
  return "fill";
}

SimulatedAdSettings simulatedSettings(AdMode mode, std::uint64_t seed) {
  SimulatedAdSettings settings;
  settings.seed = seed;
  switch (mode) {
    case AdMode::Fill:
      break;
    case AdMode::NoFill:
      settings.fillProbability = 0.0;
      break;
    // Slower than the 4 s the start-up sequence waits for its app-open ad.
    case AdMode::Slow:
      settings.loadLatency = 6.0;
      break;
  }
  return settings;
}

}  // namespace eng::ads
