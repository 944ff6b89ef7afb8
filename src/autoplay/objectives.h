#pragma once
// The mission as the HUD tells it: one objective per row, what to destroy, how many and how
// many so far. City rows read "Kill 4 Soldiers", then "Kill 4 Soldiers: 2/4", then "Task
// Completed" (which no longer says what it was, so each row's last words are remembered);
// forest rows read "Stags  2 / 3".

#include <optional>
#include <string>
#include <vector>

#include "autoplay/screen_legend.h"

namespace autoplay {

class PlayerView;

struct Objective {
  std::string what;  // the word the row uses for the kind ("Soldier", "Tanker", "Stags", ...)
  Kind kind = Kind::Unknown;
  int done = 0;
  int needed = 1;
  bool complete = false;
  int left() const { return complete ? 0 : std::max(0, needed - done); }
};

// One city HUD row's text as an objective; nothing for an empty row.
std::optional<Objective> readCityRow(const std::string& text);
// One forest HUD row's text.
std::optional<Objective> readForestRow(const std::string& text);

class ObjectiveBoard {
 public:
  // Reads the rows on screen; returns false while the HUD shows none yet.
  bool update(const PlayerView& view, bool forest);
  const std::vector<Objective>& objectives() const { return objectives_; }
  // How many more of `kind` (city) or `what` (forest) the mission wants.
  int left(Kind kind) const;
  int left(const std::string& what) const;
  bool allComplete() const;

 private:
  std::vector<Objective> objectives_;
  std::vector<std::string> lastWords_;  // per city row, the text before "Task Completed"
};

}  // namespace autoplay
