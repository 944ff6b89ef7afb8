#pragma once
// What the pilot remembers of the maps: every mark it has seen, where it was last seen. A mark
// moves with what it marks (a soldier on the run), so a mark seen again near where it was is
// the same one; a remembered mark at a place a map shows right now without it is gone.

#include <vector>

#include "autoplay/player_view.h"

namespace autoplay {

struct Remembered {
  eng::vec2 at{0};
  Kind kind = Kind::Unknown;
  double seen = 0;
};

class MapMemory {
 public:
  void look(const PlayerView& view, double now);
  // Also what the eyes tell: a thing in view stands where it is seen.
  void see(const std::vector<Sighting>& sightings, double now);
  // Forgets a mark at `at` (reached and nothing there).
  void forget(eng::vec2 at, Kind kind);
  const std::vector<Remembered>& marks() const { return marks_; }

 private:
  // `once`: a remembered mark takes at most one of this look's marks.
  void take(eng::vec2 at, Kind kind, double now, bool once);

  std::vector<Remembered> marks_;
};

}  // namespace autoplay
