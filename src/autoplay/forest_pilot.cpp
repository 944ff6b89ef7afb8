#include "autoplay/forest_pilot.h"

#include <algorithm>
#include <cmath>

#include "autoplay/hands.h"

namespace autoplay {

using eng::vec2;

namespace {

constexpr float kForestEyeRange = 320;
constexpr double kForgetAfter = 20;  // seconds since an animal was last seen
// Reached a remembered spot and it is not in sight: it has moved on.
constexpr float kGoneWithin = 15;
constexpr double kLookRoundFor = 9.5;       // a full turn at 40 degrees a second
constexpr float kLookRoundAgainAfter = 90;  // units walked before looking round again
constexpr float kLookoutReached = 30;

// Two rings of places to walk out to round the start, nearest first.
std::vector<vec2> lookouts(std::uint64_t seed) {
  std::vector<vec2> points;
  const float turn = static_cast<float>(seed % 8) * 45.0f;
  for (const float radius : {140.0f, 250.0f}) {
    for (int i = 0; i < 8; ++i) {
      const float a =
          glm::radians(turn + 45.0f * static_cast<float>(i) + (radius > 200 ? 22.5f : 0));
      points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
  }
  return points;
}

}  // namespace

ForestPilot::ForestPilot(std::uint64_t seed)
    : LevelPilot(Controls::ForestKeys, seed), lookouts_(lookouts(seed)) {}

void ForestPilot::remember(const std::vector<Sighting>& seen, double now) {
  for (const Sighting& thing : seen) {
    if (!thing.game.empty() && board_.left(thing.game) > 0) {
      quarry_[thing.id] = {flat(thing.at), thing.game, now};
    }
  }
  std::erase_if(quarry_, [&](const auto& entry) {
    const Quarry& q = entry.second;
    return now - q.seen > kForgetAfter || board_.left(q.game) <= 0;
  });
}

const ForestPilot::Quarry* ForestPilot::nearestWanted(const Pose& me) const {
  const Quarry* best = nullptr;
  float bestDistance = 1e9f;
  for (const auto& [id, q] : quarry_) {
    const float d = glm::length(q.at - flat(me.position));
    if (d < bestDistance) {
      bestDistance = d;
      best = &q;
    }
  }
  return best;
}

void ForestPilot::decide(const PlayerView& view, Hands& hands, const Pose& me, double now) {
  const std::vector<Sighting> seen = view.sightings(kForestEyeRange);
  remember(seen, now);
  // A remembered spot reached with the animal nowhere in sight: it has gone.
  std::erase_if(quarry_, [&](const auto& entry) {
    return entry.second.seen != now &&
           glm::length(entry.second.at - flat(me.position)) < kGoneWithin;
  });
  if (const Quarry* target = nearestWanted(me)) {
    lookRoundUntil_ = -1;
    driver_.toward(me, target->at, 1, hands, now);
    return;
  }
  explore(hands, me, now);
}

void ForestPilot::explore(Hands& hands, const Pose& me, double now) {
  const vec2 at = flat(me.position);
  if (lookRoundUntil_ > now) {
    hands.key("up", false);
    hands.key("left", true);
    return;
  }
  if (glm::length(at - lookedRoundAt_) > kLookRoundAgainAfter) {
    lookedRoundAt_ = at;
    lookRoundUntil_ = now + kLookRoundFor;
    driver_.stop(hands);
    hands.key("left", true);
    return;
  }
  std::erase_if(lookouts_, [&](vec2 p) { return glm::length(p - at) < kLookoutReached; });
  if (lookouts_.empty()) lookouts_ = lookouts(seed_ + 1);
  const auto next = std::min_element(lookouts_.begin(), lookouts_.end(), [&](vec2 a, vec2 b) {
    return glm::length(a - at) < glm::length(b - at);
  });
  driver_.toward(me, *next, 1, hands, now);
}

}  // namespace autoplay
