#pragma once
// Plays a city level: looks at the full map now and then to learn where the mission's
// soldiers, tankers, statues and gunships are, walks the roads to the nearest one the mission
// still wants, stomps soldiers, stands off and fires at what only fire brings down, takes out
// gun towers that have it in their sights, steers round hydrants and goes for a health orb
// when it is hurt.

#include <map>
#include <optional>

#include "autoplay/level_pilot.h"
#include "autoplay/map_memory.h"
#include "autoplay/route.h"

namespace autoplay {

class CityPilot final : public LevelPilot {
 public:
  explicit CityPilot(std::uint64_t seed) : LevelPilot(Controls::CityStick, seed) {}

  // What it is after, for the trace.
  struct Goal {
    eng::vec2 at{0};
    Kind kind = Kind::Unknown;
    bool inView = false;
    float distance = 0;
  };
  const std::optional<Goal>& goal() const { return goal_; }

 protected:
  void decide(const PlayerView& view, Hands& hands, const Pose& me, double now) override;
  void whilePaused(const PlayerView& view, Hands& hands) override;
  bool forest() const override { return false; }
  std::string doing() const override;

 private:
  std::optional<Goal> choose(const PlayerView& view, const Pose& me,
                             const std::vector<Sighting>& seen, double now);
  std::optional<Goal> fromRadar(const PlayerView& view, const Pose& me) const;
  void engage(const PlayerView& view, Hands& hands, const Pose& me, const Goal& goal, double now);
  bool fireAhead(const Pose& me, const std::vector<Sighting>& seen) const;
  eng::vec2 dodgeHydrants(const Pose& me, eng::vec2 point, const std::vector<Sighting>& seen) const;
  void rememberOrbs(const std::vector<Sighting>& seen, const Pose& me);
  void rememberTowers(const PlayerView& view, const std::vector<Sighting>& seen);

  MapMemory memory_;
  Route route_;
  std::optional<Goal> goal_;
  double replanAt_ = 0;
  double lastPeek_ = -1e9;
  bool peeking_ = false;
  int pausedFrames_ = 0;
  std::map<std::uint64_t, eng::vec2> orbs_;    // health orbs seen and not yet reached
  std::map<std::uint64_t, eng::vec3> towers_;  // gun towers seen standing
  std::size_t routeStop_ = 0;                  // the next point of the map's route to walk to
};

}  // namespace autoplay
