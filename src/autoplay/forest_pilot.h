#pragma once
// Plays a forest level on the arrow keys: runs down the nearest animal (or tree) of a kind the
// HUD still asks for, remembering where it last saw each one; with none in sight it looks
// round on the spot, then walks out to a part of the forest it has not been to.

#include <map>
#include <vector>

#include "autoplay/level_pilot.h"

namespace autoplay {

class ForestPilot final : public LevelPilot {
 public:
  explicit ForestPilot(std::uint64_t seed);

 protected:
  void decide(const PlayerView& view, Hands& hands, const Pose& me, double now) override;
  bool forest() const override { return true; }

 private:
  struct Quarry {
    eng::vec2 at{0};
    std::string game;
    double seen = 0;
  };
  void remember(const std::vector<Sighting>& seen, double now);
  const Quarry* nearestWanted(const Pose& me) const;
  void explore(Hands& hands, const Pose& me, double now);

  std::map<std::uint64_t, Quarry> quarry_;
  std::vector<eng::vec2> lookouts_;  // places to walk out to when nothing is in sight
  double lookRoundUntil_ = -1;
  eng::vec2 lookedRoundAt_{1e9f};
};

}  // namespace autoplay
