#include "autoplay/city_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "autoplay/hands.h"

namespace autoplay {

using eng::vec2;
using eng::vec3;

namespace {

constexpr float kCityEyeRange = 170;
constexpr double kPeekEvery = 20;    // seconds of the watch between looks at the full map
constexpr int kMapSettleFrames = 2;  // the full map is drawn a frame after it opens
constexpr float kHurt = 0.45f;
constexpr float kOrbReach = 220;
constexpr float kTowerReach = 110;
constexpr float kFireReach = 130;
constexpr float kFireCone = 30;
// What only fire brings down is fought from here, in sight.
constexpr float kStandOff = 45;
constexpr float kCornerReach = 8;
constexpr float kGoStraightWithin = 30;
constexpr double kReplanEvery = 1.5;
constexpr float kRadarGuess = 150;  // a target off the small map: head this far its way
constexpr float kHydrantClear = 16;

float bearingOf(const Pose& me, vec2 point) {
  return turnBetween(headingOf(me.facing), headingOf(point - flat(me.position)));
}

vec2 facingAt(float heading) {
  const float h = glm::radians(heading);
  return {std::cos(h), -std::sin(h)};
}

bool onlyFireBringsDown(Kind kind) {
  return kind == Kind::Tanker || kind == Kind::Statue || kind == Kind::Gunship ||
         kind == Kind::Tower;
}

constexpr Kind kMissionKinds[] = {Kind::Soldier, Kind::Tanker, Kind::Statue, Kind::Gunship};

}  // namespace

std::string CityPilot::doing() const {
  static const char* const names[] = {"?",     "soldier", "vehicle", "tanker", "statue", "gunship",
                                      "tower", "hydrant", "orb",     "animal", "tree"};
  char line[160];
  if (!goal_) {
    std::snprintf(line, sizeof line, "no goal; %zu marks known", memory_.marks().size());
  } else {
    std::snprintf(line, sizeof line, "%s at %.0f %.0f, %.0f away%s; %zu marks known",
                  names[static_cast<int>(goal_->kind)], goal_->at.x, goal_->at.y, goal_->distance,
                  goal_->inView ? " in view" : "", memory_.marks().size());
  }
  return line;
}

void CityPilot::whilePaused(const PlayerView& view, Hands& hands) {
  if (!peeking_) return;
  if (++pausedFrames_ < kMapSettleFrames) return;
  memory_.look(view, view.clockTime());
  hands.click("closeBtnPause");
  peeking_ = false;
}

void CityPilot::decide(const PlayerView& view, Hands& hands, const Pose& me, double now) {
  const bool nothingKnown = !goal_ && now - lastPeek_ > 3;
  if (!peeking_ && (now - lastPeek_ > kPeekEvery || nothingKnown) && view.canPress("miniMap_btn")) {
    hands.click("miniMap_btn");
    peeking_ = true;
    pausedFrames_ = 0;
    lastPeek_ = now;
    return;
  }
  const std::vector<Sighting> seen = view.sightings(kCityEyeRange);
  memory_.look(view, now);
  memory_.see(seen, now);
  rememberOrbs(seen, me);
  rememberTowers(view, seen);
  goal_ = choose(view, me, seen, now);
  hands.button("Fire1", fireAhead(me, seen));
  if (goal_) {
    engage(view, hands, me, *goal_, now);
    return;
  }
  // Nothing known the mission wants: walk the route the map draws.
  const std::vector<vec2> route = view.route();
  while (routeStop_ < route.size() &&
         glm::length(route[routeStop_] - flat(me.position)) < kGoStraightWithin) {
    ++routeStop_;
  }
  if (routeStop_ < route.size()) {
    driver_.toward(me, dodgeHydrants(me, route[routeStop_], seen), 1, hands, now);
  } else {
    driver_.stop(hands);
  }
}

std::optional<CityPilot::Goal> CityPilot::choose(const PlayerView& view, const Pose& me,
                                                 const std::vector<Sighting>& seen, double now) {
  const vec2 at = flat(me.position);
  std::optional<Goal> best;
  float bestScore = 1e9f;
  const auto consider = [&](vec2 where, Kind kind, bool inView, float bonus) {
    const float distance = glm::length(where - at);
    if (distance - bonus < bestScore) {
      bestScore = distance - bonus;
      best = Goal{where, kind, inView, distance};
    }
  };
  if (view.health().value_or(1) < kHurt) {
    for (const auto& [id, orb] : orbs_) {
      if (glm::length(orb - at) < kOrbReach) consider(orb, Kind::HealthOrb, false, 0);
    }
    if (best) return best;
  }
  // A gun tower that has the dinosaur in its sights hurts most: it goes first.
  for (const auto& [id, tower] : towers_) {
    const bool inView = std::any_of(seen.begin(), seen.end(),
                                    [id = id](const Sighting& thing) { return thing.id == id; });
    if (glm::length(flat(tower) - at) < kTowerReach) consider(flat(tower), Kind::Tower, inView, 0);
  }
  if (best) return best;
  for (const Kind kind : kMissionKinds) {
    if (board_.left(kind) <= 0) continue;
    for (const Sighting& thing : seen) {
      if (thing.kind == kind && thing.health > 0) consider(flat(thing.at), kind, true, 15);
    }
    for (const Remembered& mark : memory_.marks()) {
      if (mark.kind == kind) consider(mark.at, kind, false, 0);
    }
  }
  (void)now;
  // Keep after what it was after unless something else is clearly nearer: two targets at
  // about the same distance would otherwise pull it to and fro.
  if (best && goal_ && goal_->kind == best->kind && best->distance > 30 &&
      glm::length(goal_->at - best->at) > 1) {
    for (const Remembered& mark : memory_.marks()) {
      if (mark.kind == goal_->kind && glm::length(mark.at - goal_->at) < 14 &&
          glm::length(mark.at - at) < best->distance + 25) {
        return Goal{mark.at, mark.kind, false, glm::length(mark.at - at)};
      }
    }
  }
  return best ? best : fromRadar(view, me);
}

// A target the mission wants that no map shows yet, only the radar's pointer.
std::optional<CityPilot::Goal> CityPilot::fromRadar(const PlayerView& view, const Pose& me) const {
  for (const RadarPointer& pointer : view.radar()) {
    if (board_.left(pointer.kind) <= 0) continue;
    return Goal{flat(me.position) + pointer.direction * kRadarGuess, pointer.kind, false,
                kRadarGuess};
  }
  return std::nullopt;
}

void CityPilot::engage(const PlayerView& view, Hands& hands, const Pose& me, const Goal& goal,
                       double now) {
  const vec2 at = flat(me.position);
  if (onlyFireBringsDown(goal.kind) && goal.inView && goal.distance < kStandOff + 10) {
    driver_.face(me, goal.at, hands);
    return;
  }
  if (now >= replanAt_ || glm::length(route_.goal() - goal.at) > 10) {
    route_.plan(view.navMesh(), me.position, vec3(goal.at.x, me.position.y, goal.at.y),
                view.legend().walkAreas);
    replanAt_ = now + kReplanEvery;
  }
  vec2 next = goal.distance < kGoStraightWithin ? goal.at : route_.next(at, kCornerReach);
  // A burst hydrant takes half the health bar: walk round it, even on the way to an orb,
  // unless the orb is nearer than the hydrant.
  std::vector<Sighting> close = view.sightings(kHydrantClear + 4);
  if (goal.kind == Kind::HealthOrb) {
    std::erase_if(close, [&](const Sighting& thing) { return thing.distance > goal.distance; });
  }
  next = dodgeHydrants(me, next, close);
  const float pace = goal.distance > 50 ? 1.0f : 0.5f;
  driver_.toward(me, next, pace, hands, now);
  // Reached a remembered spot and found nothing to take: forget it.
  if (!goal.inView && goal.distance < 10) memory_.forget(goal.at, goal.kind);
}

bool CityPilot::fireAhead(const Pose& me, const std::vector<Sighting>& seen) const {
  return std::any_of(seen.begin(), seen.end(), [&](const Sighting& thing) {
    return hostile(thing.kind) && thing.health > 0 && thing.distance < kFireReach &&
           std::abs(bearingOf(me, flat(thing.at))) < kFireCone;
  });
}

// Hydrants burst and hurt: a hydrant just ahead turns the walk away from its side.
vec2 CityPilot::dodgeHydrants(const Pose& me, vec2 point, const std::vector<Sighting>& seen) const {
  float push = 0;
  for (const Sighting& thing : seen) {
    if (thing.kind != Kind::Hydrant || thing.distance > kHydrantClear) continue;
    const float bearing = bearingOf(me, flat(thing.at));
    if (std::abs(bearing) < 50)
      push += (bearing > 0 ? -1.0f : 1.0f) * (kHydrantClear - thing.distance);
  }
  if (push == 0) return point;
  // A nudge off the line the walk takes anyway, never a turn on the spot.
  const float heading = headingOf(point - flat(me.position)) + std::clamp(push * 4, -30.0f, 30.0f);
  return flat(me.position) + facingAt(heading) * 40.0f;
}

// A tower seen standing is remembered until its spot is in sight without it.
void CityPilot::rememberTowers(const PlayerView& view, const std::vector<Sighting>& seen) {
  for (const Sighting& thing : seen) {
    if (thing.kind == Kind::Tower && thing.health > 0) towers_[thing.id] = thing.at;
  }
  std::erase_if(towers_, [&](const auto& tower) {
    const bool seenNow = std::any_of(seen.begin(), seen.end(), [&](const Sighting& thing) {
      return thing.id == tower.first && thing.health > 0;
    });
    return !seenNow && view.inSight(tower.second);
  });
}

void CityPilot::rememberOrbs(const std::vector<Sighting>& seen, const Pose& me) {
  for (const Sighting& thing : seen) {
    if (thing.kind == Kind::HealthOrb) orbs_[thing.id] = flat(thing.at);
  }
  std::erase_if(orbs_,
                [&](const auto& orb) { return glm::length(orb.second - flat(me.position)) < 6; });
}

}  // namespace autoplay
