#pragma once
// Looks at an existing progress file before the store opens it for writing. Everything here is
// read-only: a file that fails the check must be left exactly as the player's device holds it.

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// A one-line reason why `file` cannot serve as the progress database (not a database, damaged,
// unreadable, a directory, someone else's database), or nullopt when it is usable or does not
// exist yet but could be created.
std::optional<std::string> progressFileProblem(const std::filesystem::path& file);

}  // namespace eng
