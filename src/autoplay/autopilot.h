#pragma once
// The player the game brings along: whatever is on screen, it knows what to do. In a level it
// plays to the outcome; on the menu it goes through the pages to the next level (buying and
// choosing a dinosaur on the way); on the result pages it returns to the menu. It acts only
// through its hands, and it is seeded, so a run repeats exactly.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/hands.h"
#include "autoplay/level_pilot.h"
#include "autoplay/menu_pilot.h"

namespace eng {
class World;
}

namespace autoplay {

// A level played: which, and how it went.
struct PlayedLevel {
  std::string theme;  // "city" or "forest"
  int level = 0;
  std::string dinosaur;
  LevelReport report;
};

struct AutopilotPlan {
  // Only this level: play it and stop at its outcome (the level started from the command line).
  bool oneLevel = false;
  int level = 0;
  std::string theme = "city";
  // Otherwise the menu picks the highest open level each time, up to `lastLevel`.
  int lastLevel = 15;
  std::uint64_t seed = 1;
  // Prints what the level pilot is after, once a second, to stderr.
  bool trace = false;
};

class Autopilot {
 public:
  explicit Autopilot(AutopilotPlan plan);
  ~Autopilot();

  // Every frame, before the frame reads its input.
  void frame(eng::World& world);
  // What the hands did this frame.
  std::vector<Command> take() { return hands_.take(); }
  // Nothing more to do: the one level is decided, or the last level has been played.
  bool finished() const { return finished_; }
  const std::vector<PlayedLevel>& played() const { return played_; }

 private:
  void enterScene(const std::string& scene);
  void afterOutcome(const PlayerView& view);

  AutopilotPlan plan_;
  Hands hands_;
  std::string scene_;
  std::unique_ptr<LevelPilot> level_;
  std::unique_ptr<MenuPilot> menu_;
  std::vector<PlayedLevel> played_;
  bool finished_ = false;
  bool reported_ = false;
  int playing_ = 0;  // the level the menu started
  std::string dinosaur_;
  long framesInScene_ = 0;
  double leaveAt_ = -1;
};

}  // namespace autoplay
