#pragma once
// Thin RAII owners for SQLite connections and prepared statements, shared by the progress
// store and the check that runs before a progress file is trusted.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng::sqlite {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

struct OpenResult {
  Db db;
  std::string error;  // empty on success
};

// Opens `file` with the given SQLITE_OPEN_* flags. The name is always handed over as a plain
// path (never a URI), so a progress path from the command line cannot pick SQLite options.
OpenResult openDb(const std::filesystem::path& file, int flags);
OpenResult openMemoryDb();

// Null on failure; the reason is then in errorText(db).
Statement prepare(sqlite3* db, std::string_view sql);
std::string errorText(sqlite3* db);

// Runs SQL that returns no rows we need; false on failure.
bool exec(sqlite3* db, std::string_view sql);

void bindText(sqlite3_stmt* statement, int index, std::string_view text);
std::string columnText(sqlite3_stmt* statement, int column);

// Resets and clears bindings so a kept statement can be reused.
void rewind(sqlite3_stmt* statement);

// The failure was another connection's lock, which goes away by itself.
bool isLockError(int rc);

}  // namespace eng::sqlite
