#pragma once
// Plays a loaded input script: at the start of each frame, applies every event whose time (or,
// for a recording, whose frame) has come. An event that cannot be applied is logged as a
// warning and the run goes on.

#include <functional>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "engine/core/system.h"

namespace app {

// Where script events land; the engine's input and UI layers implement it.
class ScriptActions {
 public:
  virtual ~ScriptActions() = default;
  // Each returns an explanation when the event cannot be applied, else an empty string.
  virtual std::string click(eng::World& world, const std::string& button) = 0;
  virtual std::string stick(const std::string& axis, float value) = 0;
  virtual std::string axis(const std::string& axis, float value) = 0;
  virtual std::string key(const std::string& key, bool down) = 0;
  virtual std::string pointer(ScriptEvent::Kind kind, eng::vec2 position, int button) = 0;
  virtual std::string button(const std::string& button, bool down) = 0;
  virtual std::string touch(int id, const std::string& phase, eng::vec2 position,
                            float pressure) = 0;
  virtual std::string scroll(float steps) = 0;
  virtual std::string gamepadAxis(const std::string& axis, float value) = 0;
  virtual std::string gamepadButton(const std::string& button, bool down) = 0;
  virtual std::string releaseAll() = 0;
  virtual std::string screen(eng::World& world, glm::ivec2 size) = 0;
};

class ScriptPlayer final : public eng::System {
 public:
  ScriptPlayer(std::vector<ScriptEvent> events, ScriptActions& actions);

  void readInput(eng::World& world) override;
  // After the ad service's callbacks (-100), before the input system (-90) turns the queued
  // events into this frame's input: an event due in a frame is seen in that frame.
  int order() const override { return -95; }
  bool quitRequested() const { return quit_; }

 private:
  void apply(eng::World& world, const ScriptEvent& event);

  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
  ScriptActions& actions_;
  bool quit_ = false;
};

}  // namespace app
