#include "app/script_actions.h"

namespace app {

// The input and UI layers are not wired in yet: every event is reported as not applied.
namespace {
const std::string kNoInput = "the input layer is not available in this build";
}

std::string EngineScriptActions::click(eng::World&, const std::string&) { return kNoInput; }
std::string EngineScriptActions::stick(const std::string&, float) { return kNoInput; }
std::string EngineScriptActions::axis(const std::string&, float) { return kNoInput; }
std::string EngineScriptActions::key(const std::string&, bool) { return kNoInput; }
std::string EngineScriptActions::pointer(ScriptEvent::Kind, eng::vec2) { return kNoInput; }
std::string EngineScriptActions::button(const std::string&, bool) { return kNoInput; }
std::string EngineScriptActions::touch(int, const std::string&, eng::vec2) { return kNoInput; }

std::vector<UiDumpEntry> listUiForDump(const eng::World&) { return {}; }

}  // namespace app
