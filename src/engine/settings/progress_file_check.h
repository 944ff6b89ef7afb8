#pragma once
// Decides whether an existing progress file is the player's progress before anything opens it
// for writing. It judges the file as SQLite recovers it after a crash (the WAL or a hot journal
// replayed), on a private copy: the player's file and its folder are never written to here,
// whatever the verdict.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/settings/sqlite_handle.h"

namespace eng {

struct ProgressFileCheck {
  // One line saying why the file is not stored progress (not a database, damaged, someone
  // else's data), or nullopt when it is, or when it is empty and can start afresh.
  std::optional<std::string> problem;
  // The recovered progress in a memory database, for a run that cannot write the file; null for
  // an empty file.
  sqlite::Db recovered;
};

ProgressFileCheck checkProgressFile(const std::filesystem::path& file);

}  // namespace eng
