#pragma once
// Where stored progress lives when the command line names no file, and the early check the
// command line uses to reject a progress path that can never work.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/settings/prefs.h"

namespace eng {

// $XDG_DATA_HOME/stomp/progress.db, else ~/.local/share/stomp/progress.db; empty when neither
// variable gives an absolute folder and the user has no home directory.
std::filesystem::path defaultPrefsPath();

// Opens the default file, creating its folder first (only the default path gets folders made).
std::unique_ptr<Prefs> openDefaultPrefs();

// A one-line reason why an explicit progress path can never be used (its folder is missing, it
// names a directory), or nullopt. ":memory:" is always fine. A damaged file is not rejected
// here: the store keeps it untouched and runs on memory.
std::optional<std::string> prefsPathProblem(const std::filesystem::path& file);

}  // namespace eng
