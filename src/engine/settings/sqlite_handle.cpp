/*
 * Opens SQLite connections, compiles and runs statements, and moves text into and out of them.
 * Both ways of opening go through one helper, which hands back either an owned connection or an
 * error text. Running plain SQL builds on prepare, whose null result stands for failure while the
 * reason stays in the connection.
 */
#include "engine/settings/sqlite_handle.h"

namespace eng::sqlite {

namespace {

OpenResult openNamed(const char* name, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name, &raw, flags, nullptr);
  // Owned before rc is looked at, since SQLite usually hands back a connection even when opening
  // fails, and that one needs closing too.
  Db db(raw);
  if (rc != SQLITE_OK) {
    std::string error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return {nullptr, std::move(error)};
  }
  sqlite3_extended_result_codes(raw, 1);
  return {std::move(db), {}};
}

}  // namespace

OpenResult openDb(const std::filesystem::path& file, int flags) {
  // An absolute name never starts with "file:", so SQLite cannot read it as a URI even when it
  // is built to accept URIs everywhere.
  const std::filesystem::path absolute = std::filesystem::absolute(file);
  return openNamed(absolute.c_str(), flags & ~SQLITE_OPEN_URI);
}

OpenResult openMemoryDb() {
  return openNamed(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
}

Statement prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                     nullptr);
  // On an error, or for SQL that is empty or only a comment, raw is null.
  return Statement(raw);
}

std::string errorText(sqlite3* db) {
  return db ? sqlite3_errmsg(db) : "no database";
}

bool exec(sqlite3* db, std::string_view sql) {
  const Statement statement = prepare(db, sql);
  if (!statement) return false;
  int rc = SQLITE_ROW;
  while (rc == SQLITE_ROW) rc = sqlite3_step(statement.get());
  return rc == SQLITE_DONE;
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // A NULL column reads as an empty string, so callers cannot tell the two apart.
  if (!text) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

bool isLockError(int rc) {
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
  // SQLITE_BUSY.
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

void rewind(sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

}  // namespace eng::sqlite
