#pragma once
// Plays one level from its briefing to its outcome, as a player on the touch controls would:
// reads the briefing and presses on, then decides ten times a second from what is on screen,
// and notes the outcome the result page or the failure popup shows. The city and the forest
// pilots fill in how to hunt.

#include <cstdint>
#include <optional>
#include <string>

#include "autoplay/driver.h"
#include "autoplay/objectives.h"
#include "autoplay/player_view.h"

namespace autoplay {

class Hands;

// How a level went, from what the screen said.
struct LevelReport {
  bool decided = false;
  bool won = false;
  std::string failure;          // the failure popup's message
  float timeLimit = 0;          // seconds, from the clock when play began
  float timeLeft = 0;           // on the clock when the outcome came
  std::optional<float> health;  // the health bar, 0..1 (the forest shows none)
  long score = 0;               // the HUD score
  int shots = 0;                // fireballs seen leaving the dinosaur's jaws
  int deaths = 0;               // 1 when the level was lost to "You're Dead"
  double playedFor = 0;         // seconds of the player's watch from the briefing to the outcome
};

class LevelPilot {
 public:
  LevelPilot(Controls controls, std::uint64_t seed) : driver_(controls), seed_(seed) {}
  virtual ~LevelPilot() = default;
  LevelPilot(const LevelPilot&) = delete;
  LevelPilot& operator=(const LevelPilot&) = delete;

  // Every frame, before the frame reads its input.
  void frame(const PlayerView& view, Hands& hands);
  bool decided() const { return report_.decided; }
  void setTrace(bool trace) { trace_ = trace; }
  const LevelReport& report() const { return report_; }

 protected:
  static constexpr int kDecideEvery = 6;  // frames

  // One decision during play, with the dinosaur where it is and the objectives current.
  virtual void decide(const PlayerView& view, Hands& hands, const Pose& me, double now) = 0;
  // Every frame while play stands still (a map the pilot opened, say).
  virtual void whilePaused(const PlayerView& /*view*/, Hands& /*hands*/) {}
  virtual bool forest() const = 0;

  // One line of what the pilot is doing, for the trace.
  virtual std::string doing() const { return ""; }

  Driver driver_;
  ObjectiveBoard board_;
  std::uint64_t seed_;

 private:
  void brief(const PlayerView& view, Hands& hands, double now);
  bool outcome(const PlayerView& view, Hands& hands);
  void countShots(const PlayerView& view);

  enum class Stage { Briefing, Playing, Decided };
  Stage stage_ = Stage::Briefing;
  LevelReport report_;
  long frames_ = 0;
  bool trace_ = false;
  double briefingSeen_ = -1;
  double playFrom_ = 0;
  std::vector<std::uint64_t> shotsInFlight_;
};

}  // namespace autoplay
