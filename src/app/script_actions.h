#pragma once
// Script events applied to the engine's input and UI layers.

#include "app/script_player.h"
#include "app/state_dump.h"

namespace app {

class EngineScriptActions final : public ScriptActions {
 public:
  std::string click(eng::World& world, const std::string& button) override;
  std::string stick(const std::string& axis, float value) override;
  std::string axis(const std::string& axis, float value) override;
  std::string key(const std::string& key, bool down) override;
  std::string pointer(ScriptEvent::Kind kind, eng::vec2 position) override;
  std::string button(const std::string& button, bool down) override;
  std::string touch(int id, const std::string& phase, eng::vec2 position) override;
};

// Every active UI object, for the state dump.
std::vector<UiDumpEntry> listUiForDump(const eng::World& world);

}  // namespace app
