#pragma once
// A player for the real forest scene: it closes the briefing, holds the up arrow and turns with
// the left and right arrows toward the nearest animal (or tree) the level still needs, deciding
// ten times a second as a hand on the keys would. It acts through the same script actions as
// an input script, at the same point of the frame, and keeps what it did as script events, so
// a run it played can be replayed by `stomp --script`.

#include <string>
#include <vector>

#include "app/script_actions.h"
#include "engine/core/math.h"
#include "engine/core/system.h"

namespace forest::test {

class ForestPilot final : public eng::System {
 public:
  explicit ForestPilot(eng::InputSystem& input) : actions_(input) {}

  int order() const override { return -50; }  // where the script player acts
  void readInput(eng::World& world) override;

  // The events so far as a JSON input script.
  std::string script() const;

 private:
  void record(double at, const std::string& action);
  void key(double at, const std::string& name, bool down);
  void steer(eng::World& world, double now);
  // Caught on a boulder or a hill: back off turning for a moment, as a player would.
  bool unstick(double now, eng::vec3 at);
  void letGo(double now);

  app::EngineScriptActions actions_;
  std::vector<std::string> events_;
  std::string turning_;  // "left", "right" or ""
  bool running_ = false;
  bool started_ = false;
  long frames_ = 0;
  eng::vec3 lastCheck_{0};
  double lastCheckAt_ = 0;
  double backingUntil_ = -1;
};

}  // namespace forest::test
