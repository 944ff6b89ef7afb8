#pragma once
// Settings of the simulated provider and the three modes the command line picks with
// --ads fill|nofill|slow.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng::ads {

struct SimulatedAdSettings {
  double fillProbability = 1.0;  // 0..1; in between, a seeded generator decides each request
  double loadLatency = 1.0;      // seconds from the request to its callback
  std::string failureText = "No fill";
  double showDuration = 3.0;  // a full-screen ad closes by itself after this; 0: never
  double closeButtonDelay = 2.0;
  std::string rewardType = "coins";
  int rewardAmount = 1;
  std::uint64_t seed = 1;
};

enum class AdMode { Fill, NoFill, Slow };

std::optional<AdMode> parseAdMode(std::string_view text);
std::string_view adModeName(AdMode mode);
SimulatedAdSettings simulatedSettings(AdMode mode, std::uint64_t seed = 1);

}  // namespace eng::ads
