/*
 * The engine-side implementation of the interface ScriptPlayer calls. Apart from clicks and screen
 * sizes, which find their target through the world passed in, actions go to the one input system
 * given at construction.
 */
#pragma once
// Script events applied to the engine's input and UI layers, as a player's hands would.

#include "app/script_player.h"

namespace eng {
// A forward declaration is enough here because the class holds only a reference.
class InputSystem;
}

namespace app {

class EngineScriptActions final : public ScriptActions {
 public:
  explicit EngineScriptActions(eng::InputSystem& input) : input_(input) {}

  std::string click(eng::World& world, const std::string& button) override;
  std::string stick(const std::string& axis, float value) override;
  std::string axis(const std::string& axis, float value) override;
  std::string key(const std::string& key, bool down) override;
  std::string pointer(ScriptEvent::Kind kind, eng::vec2 canvasPoint, int button) override;
  std::string button(const std::string& button, bool down) override;
  std::string touch(int id, const std::string& phase, eng::vec2 canvasPoint,
                    float pressure) override;
  std::string scroll(float steps) override;
  std::string gamepadAxis(const std::string& axis, float value) override;
  std::string gamepadButton(const std::string& button, bool down) override;
  std::string releaseAll() override;
  std::string screen(eng::World& world, glm::ivec2 size) override;

 private:
  // Not owned: the input system must outlive this object.
  eng::InputSystem& input_;
};

}  // namespace app
