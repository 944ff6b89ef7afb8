#pragma once
// The player the game brings along: whatever is on screen, it knows what to do. In a level it
// plays to the outcome; on the menu it goes through the pages to the next level (buying and
// choosing a dinosaur on the way); on the result pages it returns to the menu. It acts only
// through its hands, and it is seeded, so a run repeats exactly. The forest cannot be reached
// from the menu: a campaign asks for each forest level the way the command line starts one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/hands.h"
#include "autoplay/level_pilot.h"
#include "autoplay/menu_pilot.h"
#include "autoplay/scene_index.h"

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
  // Otherwise the menu picks the highest open level each time, up to `lastLevel`, and then
  // the forest levels 1 to `forestLevels` follow, each started as the command line starts one.
  int lastLevel = 15;
  int forestLevels = 0;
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
  // The forest level to start next, once the last outcome has been read; the runner starts it
  // and says so with forestLevelStarted().
  std::optional<int> forestLevelWanted() const { return forestWanted_; }
  void forestLevelStarted();
  const std::vector<PlayedLevel>& played() const { return played_; }

 private:
  void enterScene(const std::string& scene);
  void afterOutcome(const PlayerView& view);
  void afterForestOutcome(const PlayedLevel& last, int attempts);
  int attemptsAt(const PlayedLevel& level) const;

  AutopilotPlan plan_;
  Hands hands_;
  SceneIndex index_;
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
  std::optional<int> forestWanted_;
  bool reloading_ = false;
};

}  // namespace autoplay
