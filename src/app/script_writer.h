#pragma once
// Writes input script events back out as the JSON that --script reads: a session header first
// when there is one, then one event a line, each stamped with its frame. Times and values are
// written so that they read back as exactly the same numbers.

#include <string>
#include <vector>

#include "app/input_script.h"

namespace app {

std::string scriptText(const ScriptSession* session, const std::vector<ScriptEvent>& events);

// Writes the text to `path` through a temporary file beside it; false when it cannot.
bool writeScriptFile(const std::string& path, const std::string& text);

}  // namespace app
