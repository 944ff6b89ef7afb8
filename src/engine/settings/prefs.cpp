#include "engine/settings/prefs.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/settings/progress_file_check.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, ival INTEGER, "
    "sval TEXT)";
constexpr std::string_view kIntKind = "int";
constexpr std::string_view kStringKind = "string";
constexpr int kBusyTimeoutMs = 2000;

std::string_view kindName(PrefsKind kind) {
  return kind == PrefsKind::Int ? kIntKind : kStringKind;
}

std::optional<PrefsKind> kindFrom(std::string_view name) {
  if (name == kIntKind) return PrefsKind::Int;
  if (name == kStringKind) return PrefsKind::String;
  return std::nullopt;
}

// The game only writes 32-bit values; a file edited by hand may hold more.
std::int32_t int32Column(sqlite3_stmt* statement, int column) {
  const std::int64_t value = sqlite3_column_int64(statement, column);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::optional<PrefsKind> rowKind(sqlite3_stmt* statement) {
  return kindFrom(sqlite::columnText(statement, 0));
}

std::string pragmaText(sqlite3* db, std::string_view sql) {
  const sqlite::Statement statement = sqlite::prepare(db, sql);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return {};
  return sqlite::columnText(statement.get(), 0);
}

// Only called once the file has passed the read-only check: from here on writing is allowed.
std::optional<std::string> prepareForWriting(sqlite3* db) {
  if (sqlite3_db_readonly(db, "main") == 1) return "file is read-only";
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (pragmaText(db, "PRAGMA journal_mode=WAL") != "wal") {
    return "cannot switch to the WAL journal: " + sqlite::errorText(db);
  }
  // NORMAL in WAL mode keeps every committed write across a crash of the process; only a power
  // cut can lose the last ones.
  if (!sqlite::exec(db, "PRAGMA synchronous=NORMAL") || !sqlite::exec(db, kCreateTable)) {
    return sqlite::errorText(db);
  }
  return std::nullopt;
}

}  // namespace

Prefs::Prefs(sqlite::Db db, Statements statements, fs::path file, bool persistent,
             std::string problem)
    : db_(std::move(db)),
      statements_(std::move(statements)),
      file_(std::move(file)),
      persistent_(persistent),
      problem_(std::move(problem)) {}

// Members go in reverse order: the statements before the connection they belong to.
Prefs::~Prefs() = default;

std::unique_ptr<Prefs> Prefs::fromDb(sqlite::Db db, fs::path file, bool persistent,
                                     std::string problem) {
  sqlite3* raw = db.get();
  Statements statements{
      sqlite::prepare(raw, "SELECT kind, ival, sval FROM prefs WHERE key = ?1"),
      sqlite::prepare(raw, "SELECT 1 FROM prefs WHERE key = ?1"),
      sqlite::prepare(raw,
                      "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, ?2, ?3, ?4) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
                      "sval = excluded.sval"),
      sqlite::prepare(raw, "SELECT kind, ival, sval, key FROM prefs ORDER BY key"),
  };
  if (!statements.select || !statements.has || !statements.upsert || !statements.list) {
    return nullptr;
  }
  return std::unique_ptr<Prefs>(new Prefs(std::move(db), std::move(statements), std::move(file),
                                          persistent, std::move(problem)));
}

std::unique_ptr<Prefs> Prefs::inMemory() {
  sqlite::OpenResult opened = sqlite::openMemoryDb();
  assert(opened.db && "SQLite cannot open a memory database");
  sqlite::exec(opened.db.get(), kCreateTable);
  std::unique_ptr<Prefs> store = fromDb(std::move(opened.db), ":memory:", false, {});
  assert(store);
  return store;
}

std::unique_ptr<Prefs> Prefs::fallback(const fs::path& file, std::string problem) {
  logError("settings: cannot use progress file '" + file.string() + "' (" + problem +
           "); progress will not be saved this run");
  std::unique_ptr<Prefs> store = inMemory();
  store->file_ = file;
  store->problem_ = std::move(problem);
  return store;
}

std::unique_ptr<Prefs> Prefs::open(const fs::path& file) {
  if (file == ":memory:") return inMemory();
  if (file.empty()) return fallback(file, "no path given");
  if (std::optional<std::string> problem = progressFileProblem(file)) {
    return fallback(file, *problem);
  }
  sqlite::OpenResult opened = sqlite::openDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!opened.db) return fallback(file, opened.error);
  if (std::optional<std::string> problem = prepareForWriting(opened.db.get())) {
    return fallback(file, *problem);
  }
  std::string reason = sqlite::errorText(opened.db.get());
  std::unique_ptr<Prefs> store = fromDb(std::move(opened.db), file, true, {});
  if (!store) return fallback(file, reason);
  return store;
}

bool Prefs::selectRow(std::string_view key) {
  sqlite3_stmt* select = statements_.select.get();
  sqlite::rewind(select);
  sqlite::bindText(select, 1, key);
  const int rc = sqlite3_step(select);
  if (rc == SQLITE_ROW) {
    readFailing_ = false;
    return true;
  }
  if (rc != SQLITE_DONE) reportFailure(readFailing_, rc, "read", key);
  return false;
}

std::int32_t Prefs::getInt(std::string_view key) {
  if (!selectRow(key)) return 0;
  sqlite3_stmt* select = statements_.select.get();
  const std::int32_t value = rowKind(select) == PrefsKind::Int ? int32Column(select, 1) : 0;
  sqlite::rewind(select);
  return value;
}

std::string Prefs::getString(std::string_view key) {
  if (!selectRow(key)) return {};
  sqlite3_stmt* select = statements_.select.get();
  std::string value =
      rowKind(select) == PrefsKind::String ? sqlite::columnText(select, 2) : std::string();
  sqlite::rewind(select);
  return value;
}

bool Prefs::hasKey(std::string_view key) {
  sqlite3_stmt* has = statements_.has.get();
  sqlite::rewind(has);
  sqlite::bindText(has, 1, key);
  const int rc = sqlite3_step(has);
  sqlite::rewind(has);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) reportFailure(readFailing_, rc, "read", key);
  return rc == SQLITE_ROW;
}

void Prefs::setInt(std::string_view key, std::int32_t value) {
  write(key, PrefsKind::Int, value, {});
}

void Prefs::setString(std::string_view key, std::string_view value) {
  write(key, PrefsKind::String, 0, value);
}

void Prefs::write(std::string_view key, PrefsKind kind, std::int32_t intValue,
                  std::string_view text) {
  // Autocommit: this statement is its own transaction.
  const int rc = upsert(key, kind, intValue, text);
  if (rc == SQLITE_DONE) {
    writeFailing_ = false;
  } else {
    reportFailure(writeFailing_, rc, "store", key);
  }
}

int Prefs::upsert(std::string_view key, PrefsKind kind, std::int32_t intValue,
                  std::string_view text) {
  sqlite3_stmt* statement = statements_.upsert.get();
  sqlite::rewind(statement);
  sqlite::bindText(statement, 1, key);
  sqlite::bindText(statement, 2, kindName(kind));
  if (kind == PrefsKind::Int) {
    sqlite3_bind_int(statement, 3, intValue);
  } else {
    sqlite::bindText(statement, 4, text);
  }
  const int rc = sqlite3_step(statement);
  sqlite::rewind(statement);
  return rc;
}

int Prefs::upsert(const PrefsWrite& write) {
  if (const auto* number = std::get_if<std::int32_t>(&write.value)) {
    return upsert(write.key, PrefsKind::Int, *number, {});
  }
  return upsert(write.key, PrefsKind::String, 0, std::get<std::string>(write.value));
}

bool Prefs::setAll(std::span<const PrefsWrite> writes) {
  sqlite3* db = db_.get();
  const std::string_view firstKey = writes.empty() ? std::string_view("batch") : writes[0].key;
  // IMMEDIATE takes the write lock up front, so the batch cannot fail halfway on a busy file.
  if (!sqlite::exec(db, "BEGIN IMMEDIATE")) {
    reportFailure(writeFailing_, sqlite3_errcode(db), "start a batch with", firstKey);
    return false;
  }
  for (const PrefsWrite& each : writes) {
    if (const int rc = upsert(each); rc != SQLITE_DONE) {
      sqlite::exec(db, "ROLLBACK");
      reportFailure(writeFailing_, rc, "store", each.key);
      return false;
    }
  }
  if (!sqlite::exec(db, "COMMIT")) {
    const int rc = sqlite3_errcode(db);
    sqlite::exec(db, "ROLLBACK");
    reportFailure(writeFailing_, rc, "commit a batch with", firstKey);
    return false;
  }
  writeFailing_ = false;
  return true;
}

std::vector<PrefsEntry> Prefs::all() {
  std::vector<PrefsEntry> entries;
  sqlite3_stmt* list = statements_.list.get();
  sqlite::rewind(list);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(list)) == SQLITE_ROW) {
    const std::optional<PrefsKind> kind = rowKind(list);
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
  if (rc != SQLITE_DONE) reportFailure(readFailing_, rc, "list", "all keys");
  return entries;
}

void Prefs::reportFailure(bool& failing, int rc, std::string_view action, std::string_view key) {
  if (failing) return;
  failing = true;
  logError("settings: cannot " + std::string(action) + " '" + std::string(key) + "' in '" +
           file_.string() + "' (" + sqlite3_errstr(rc) + "); the game goes on");
}

}  // namespace eng
