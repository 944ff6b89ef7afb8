#pragma once
// The statements of the progress table on one connection: reads, the three kinds of write, and
// the transaction around a change of several writes. Each connection is used by one thread.

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings/prefs_change.h"
#include "engine/settings/sqlite_handle.h"

namespace eng {

struct PrefsEntry {
  std::string key;
  PrefsKind kind = PrefsKind::Int;
  std::int32_t intValue = 0;  // meaningful for PrefsKind::Int
  std::string stringValue;    // meaningful for PrefsKind::String
};

// The table as the game creates it; an existing file must hold exactly this.
inline constexpr std::string_view kPrefsTableSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, ival INTEGER, "
    "sval TEXT)";

class PrefsSql {
 public:
  // Null when the statements cannot be prepared (no prefs table).
  static std::optional<PrefsSql> prepare(sqlite3* db);

  // SQLITE_ROW with `out` filled, SQLITE_DONE when absent (or of a kind the store never
  // writes), or an error code.
  int read(std::string_view key, StoredValue& out);
  // Every key in key order; `rc` is SQLITE_DONE unless the listing failed.
  std::vector<PrefsEntry> list(int& rc);

  // SQLITE_OK when every write of `change` is stored, in one transaction, else the error code
  // with nothing stored. `inTransaction` says the caller has already begun one.
  int apply(const PrefsChange& change, bool inTransaction = false);
  // BEGIN IMMEDIATE: takes the file's write lock now, so a change applied after it cannot fail
  // for want of the lock.
  int begin();
  void rollback();

 private:
  struct Statements {
    sqlite::Statement select;
    sqlite::Statement list;
    sqlite::Statement setInt;
    sqlite::Statement setString;
    sqlite::Statement addInt;
    sqlite::Statement begin;
    sqlite::Statement commit;
    sqlite::Statement rollback;
  };
  explicit PrefsSql(Statements statements) : s_(std::move(statements)) {}
  int run(const StoredWrite& write);

  Statements s_;
};

}  // namespace eng
