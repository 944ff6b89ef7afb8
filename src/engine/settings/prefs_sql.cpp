/*
 * Runs the reads and writes of the prefs table through statements prepared once and rewound after
 * each use. A change goes through apply, which picks a statement for each write and either commits
 * them together or rolls back. SQLite's step codes are passed up, except that finished
 * transactions and changes report SQLITE_OK instead of SQLITE_DONE.
 */
#include "engine/settings/prefs_sql.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {

constexpr std::string_view kIntKind = "int";
constexpr std::string_view kStringKind = "string";

// An unknown name gives no kind, which makes read report the key as absent and list skip the row.
std::optional<PrefsKind> kindFrom(std::string_view name) {
  if (name == kIntKind) return PrefsKind::Int;
  if (name == kStringKind) return PrefsKind::String;
  return std::nullopt;
}

// The game only writes 32-bit values; a file edited by hand may hold more.
std::int32_t int32Column(sqlite3_stmt* statement, int column) {
  // Read as 64 bits because sqlite3_column_int keeps just the low 32: a stored 3000000000 becomes
  // 2147483647 here instead of a negative number.
  const std::int64_t value = sqlite3_column_int64(statement, column);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// One statement: resets it whatever happens, and gives SQLITE_DONE on success.
int stepOnce(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite::rewind(statement);
  return rc;
}

constexpr const char* kSelect = "SELECT kind, ival, sval FROM prefs WHERE key = ?1";
// The first three columns match kSelect, and the key comes last as column 3.
constexpr const char* kList = "SELECT kind, ival, sval, key FROM prefs ORDER BY key";
// Both set statements clear the column of the other kind, so a key that changes kind keeps no
// stale value.
constexpr const char* kSetInt =
    "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, 'int', ?2, NULL) "
    "ON CONFLICT(key) DO UPDATE SET kind = 'int', ival = excluded.ival, sval = NULL";
constexpr const char* kSetString =
    "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, 'string', NULL, ?2) "
    "ON CONFLICT(key) DO UPDATE SET kind = 'string', ival = NULL, sval = excluded.sval";
// The stored value (held to 32 bits, 0 when absent or not an integer) plus the amount, held to
// 32 bits again: one statement, so the read and the write cannot be split by another writer.
constexpr const char* kAddInt =
    "INSERT INTO prefs(key, kind, ival, sval) "
    "VALUES(?1, 'int', max(-2147483648, min(2147483647, ?2)), NULL) "
    "ON CONFLICT(key) DO UPDATE SET kind = 'int', sval = NULL, ival = max(-2147483648, "
    "min(2147483647, ?2 + CASE WHEN prefs.kind = 'int' THEN max(-2147483648, min(2147483647, "
    "coalesce(CAST(prefs.ival AS INTEGER), 0))) ELSE 0 END))";

}  // namespace

std::optional<PrefsSql> PrefsSql::prepare(sqlite3* db) {
  Statements s{
      sqlite::prepare(db, kSelect),  sqlite::prepare(db, kList),
      sqlite::prepare(db, kSetInt),  sqlite::prepare(db, kSetString),
      sqlite::prepare(db, kAddInt),  sqlite::prepare(db, "BEGIN IMMEDIATE"),
      sqlite::prepare(db, "COMMIT"), sqlite::prepare(db, "ROLLBACK"),
  };
  // SQLite compiles each statement against the schema, so the table must exist before this call.
  // One failure rejects the whole set.
  for (const sqlite::Statement* statement :
       {&s.select, &s.list, &s.setInt, &s.setString, &s.addInt, &s.begin, &s.commit, &s.rollback}) {
    if (!*statement) return std::nullopt;
  }
  return PrefsSql(std::move(s));
}

int PrefsSql::read(std::string_view key, StoredValue& out) {
  sqlite3_stmt* select = s_.select.get();
  sqlite::bindText(select, 1, key);
  const int rc = sqlite3_step(select);
  if (rc == SQLITE_ROW) {
    // Reset only when a row is found; for a key without a row, `out` keeps what the caller put in
    // it.
    out = {};
    out.kind = kindFrom(sqlite::columnText(select, 0));
    if (out.kind == PrefsKind::Int) out.number = int32Column(select, 1);
    if (out.kind == PrefsKind::String) out.text = sqlite::columnText(select, 2);
  }
  // The columns are read before this, since a rewind ends access to the current row.
  sqlite::rewind(select);
  if (rc == SQLITE_ROW && !out.kind) return SQLITE_DONE;
  return rc;
}

std::vector<PrefsEntry> PrefsSql::list(int& rc) {
  std::vector<PrefsEntry> entries;
  sqlite3_stmt* list = s_.list.get();
  // `rc` keeps the code that ended the loop. After an error the entries read so far are still
  // returned, so the caller has to look at `rc`.
  while ((rc = sqlite3_step(list)) == SQLITE_ROW) {
    const std::optional<PrefsKind> kind = kindFrom(sqlite::columnText(list, 0));
    if (!kind) continue;  // not a kind this store writes; reads treat it as absent
    PrefsEntry entry{sqlite::columnText(list, 3), *kind, 0, {}};
    if (*kind == PrefsKind::Int) {
      entry.intValue = int32Column(list, 1);
    } else {
      entry.stringValue = sqlite::columnText(list, 2);
    }
    entries.push_back(std::move(entry));
  }
  sqlite::rewind(list);
  return entries;
}

int PrefsSql::run(const StoredWrite& write) {
  sqlite3_stmt* statement = nullptr;
  switch (write.op) {
    case StoredWrite::Op::SetInt:
      statement = s_.setInt.get();
      sqlite3_bind_int64(statement, 2, write.number);
      break;
    case StoredWrite::Op::SetString:
      statement = s_.setString.get();
      sqlite::bindText(statement, 2, write.text);
      break;
    case StoredWrite::Op::AddInt:
      statement = s_.addInt.get();
      // Stored 2147483600 plus 100 ends at 2147483647; over a string the sum starts from 0.
      sqlite3_bind_int64(statement, 2, write.number);
      break;
  }
  // The key is ?1 in all three write statements, so one bind serves them.
  sqlite::bindText(statement, 1, write.key);
  return stepOnce(statement);
}

int PrefsSql::begin() {
  const int rc = stepOnce(s_.begin.get());
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void PrefsSql::rollback() {
  // The result is dropped because SQLite may already have rolled back by itself after an error
  // such as a full disk, and ROLLBACK then fails with nothing left to undo.
  stepOnce(s_.rollback.get());
}

// With `inTransaction` set, this still ends the caller's transaction, by commit or by rollback, so
// the caller must begin a new one for the next change.
int PrefsSql::apply(const PrefsChange& change, bool inTransaction) {
  const std::vector<StoredWrite>& writes = change.writes();
  // A single statement outside a transaction is a transaction of its own.
  if (!inTransaction && writes.size() == 1) {
    const int rc = run(writes.front());
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }
  if (!inTransaction) {
    if (const int rc = begin(); rc != SQLITE_OK) return rc;
  }
  for (const StoredWrite& write : writes) {
    if (const int rc = run(write); rc != SQLITE_DONE) {
      rollback();
      return rc;
    }
  }
  // A COMMIT that fails as busy leaves the transaction open, and the next BEGIN would then fail,
  // hence the rollback.
  if (const int rc = stepOnce(s_.commit.get()); rc != SQLITE_DONE) {
    rollback();
    return rc;
  }
  return SQLITE_OK;
}

}  // namespace eng
