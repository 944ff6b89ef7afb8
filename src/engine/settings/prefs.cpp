/*
 * Opens, reads and changes the progress store, settling at open whether it works on the file or in
 * memory. open() takes the lock, checks the file, prepares it for writing and starts the writer; a
 * failure on the way gives a memory store, filled from the recovered copy where there is one.
 * Changes go straight to SQLite until one fails, then queue on the writer until it has caught up,
 * and reads lay that queue over the file's values. After opening, a null writer_ marks a store
 * that has no file to write to.
 */
#include "engine/settings/prefs.h"

#include <unistd.h>

#include <cassert>
#include <map>

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/settings/prefs_writer.h"
#include "engine/settings/progress_file_check.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Opening may wait this long for another program's lock; it happens before the first frame.
constexpr int kOpenWaitMs = 1000;
// What a read or a direct write waits for a lock before it goes on without the file (a read
// of a change still waiting, a change handed to the writer thread).
constexpr int kFrameWaitMs = 5;
// The longest the destructor holds up closing for changes that still wait.
constexpr auto kCloseWait = std::chrono::seconds(2);

// First column of the first row. A failed statement gives an empty string, which the caller's
// comparison with "wal" then treats as a failure.
std::string pragmaText(sqlite3* db, std::string_view sql) {
  const sqlite::Statement statement = sqlite::prepare(db, sql);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return {};
  return sqlite::columnText(statement.get(), 0);
}

// Looks for the plain causes first. The folder counts as well as the file, because SQLite creates
// the WAL and its shared memory file next to the database. If both are writable, SQLite's own last
// error is the answer.
std::string writeProblem(const fs::path& file, sqlite3* db) {
  if (access(file.c_str(), W_OK) != 0) return "the file is read-only";
  std::error_code ignored;
  const fs::path folder = fs::absolute(file, ignored).parent_path();
  if (access(folder.c_str(), W_OK) != 0) return "its folder is read-only";
  return sqlite::errorText(db);
}

// Only called once the file has passed the check: from here on writing is allowed.
std::optional<std::string> prepareForWriting(sqlite3* db, const fs::path& file) {
  // SQLite may open a write-protected file for reading although writing was asked for, so a
  // successful open does not prove that it can be written.
  if (sqlite3_db_readonly(db, "main") == 1) return writeProblem(file, db);
  sqlite3_busy_timeout(db, kOpenWaitMs);
  if (pragmaText(db, "PRAGMA journal_mode=WAL") != "wal") return writeProblem(file, db);
  // NORMAL in WAL mode keeps every committed write across a crash of the process; only a power
  // cut can lose the last ones.
  if (!sqlite::exec(db, "PRAGMA synchronous=NORMAL") || !sqlite::exec(db, kPrefsTableSql)) {
    return writeProblem(file, db);
  }
  // Taking the write lock once finds a folder where the WAL cannot be made before the run
  // relies on it; a lock held by another program is fine, changes wait for it.
  const sqlite::Statement probe = sqlite::prepare(db, "BEGIN IMMEDIATE");
  const int rc = probe ? sqlite3_step(probe.get()) : sqlite3_errcode(db);
  // The lock was taken, so the empty transaction must end here; left open, it would keep the
  // writer thread's connection from writing.
  if (rc == SQLITE_DONE) {
    sqlite::exec(db, "ROLLBACK");
  } else if (!sqlite::isLockError(rc)) {
    return writeProblem(file, db);
  }
  // From here on calls come from running frames, so the long wait for opening is replaced by the
  // short one.
  sqlite3_busy_timeout(db, kFrameWaitMs);
  return std::nullopt;
}

std::string shownPath(const fs::path& file) {
  return "'" + printable(file.string()) + "'";
}

}  // namespace

// Makes a store with no lock and no writer; open() adds both once its last step that can fail is
// past.
Prefs::Prefs(sqlite::Db db, PrefsSql sql, fs::path file)
    : db_(std::move(db)), sql_(std::move(sql)), file_(std::move(file)) {}

Prefs::~Prefs() {
  // Runs while all members still exist. A flush() that already ran out of time is not repeated, so
  // closing does not wait twice for the same changes. Members then go in reverse order: the
  // writer, the statements, the connection and last the lock.
  if (writer_ && !gaveUp_ && !writer_->flush(kCloseWait)) {
    logError("settings: " + std::to_string(writer_->waitingCount()) +
             " changes could not be written to " + shownPath(file_));
  }
}

// The table is created before the statements are prepared, since SQLite cannot prepare a statement
// on a missing table. `file` is kept for messages and file(); the data stays in `db`.
std::unique_ptr<Prefs> Prefs::memoryStore(sqlite::Db db, fs::path file) {
  sqlite::exec(db.get(), kPrefsTableSql);
  std::optional<PrefsSql> sql = PrefsSql::prepare(db.get());
  assert(sql && "SQLite cannot prepare the progress table in memory");
  return std::unique_ptr<Prefs>(new Prefs(std::move(db), std::move(*sql), std::move(file)));
}

std::unique_ptr<Prefs> Prefs::inMemory() {
  sqlite::OpenResult opened = sqlite::openMemoryDb();
  assert(opened.db && "SQLite cannot open a memory database");
  return memoryStore(std::move(opened.db), ":memory:");
}

std::unique_ptr<Prefs> Prefs::unusable(const fs::path& file, std::string problem, bool inUse) {
  // A file in use is the caller's to report: the game stops with one line of its own.
  if (!inUse) {
    logError("settings: cannot use progress file " + shownPath(file) + " (" + problem +
             "); progress will not be saved this run");
  }
  std::unique_ptr<Prefs> store = inMemory();
  store->file_ = file;
  store->inUse_ = inUse;
  // Built before `problem` is moved from on the next line.
  store->notice_ = "the progress file cannot be used (" + problem + ")";
  store->problem_ = std::move(problem);
  return store;
}

std::unique_ptr<Prefs> Prefs::readOnly(const fs::path& file, std::string problem,
                                       sqlite::Db recovered) {
  logError("settings: cannot write progress file " + shownPath(file) + " (" + problem +
           "); this run plays on from its progress and will not save it");
  // Without a recovered copy the run starts from an empty store.
  if (!recovered) recovered = std::move(sqlite::openMemoryDb().db);
  std::unique_ptr<Prefs> store = memoryStore(std::move(recovered), file);
  store->notice_ = "the progress file cannot be written (" + problem + ")";
  store->problem_ = std::move(problem);
  return store;
}

std::unique_ptr<Prefs> Prefs::open(const fs::path& file) {
  if (file == ":memory:") return inMemory();
  if (file.empty()) return unusable(file, "no path given");
  // A second game on the same file stops here, before the check or SQLite opens it.
  ProgressLock::Result locked = ProgressLock::acquire(file);
  if (!locked.lock) return unusable(file, locked.problem, locked.inUse);
  ProgressFileCheck check = checkProgressFile(file);
  if (check.problem) return unusable(file, *check.problem);

  sqlite::OpenResult opened = sqlite::openDb(file, SQLITE_OPEN_READWRITE);
  // The file has passed its check, so failures from here on hand over the recovered copy instead
  // of starting empty.
  if (!opened.db) return readOnly(file, opened.error, std::move(check.recovered));
  sqlite3* db = opened.db.get();
  if (auto problem = prepareForWriting(db, file)) {
    return readOnly(file, *problem, std::move(check.recovered));
  }
  std::optional<PrefsSql> sql = PrefsSql::prepare(db);
  if (!sql) return readOnly(file, sqlite::errorText(db), std::move(check.recovered));
  std::string error;
  std::unique_ptr<PrefsWriter> writer = PrefsWriter::start(file, error);
  if (!writer) return readOnly(file, error, std::move(check.recovered));
  PrefsWriter::watchWal(db, *writer);

  std::unique_ptr<Prefs> store(new Prefs(std::move(opened.db), std::move(*sql), file));
  // Until now the lock belonged to `locked`, so an early return above lets go of it; from here it
  // lives as long as the store.
  store->lock_.emplace(std::move(*locked.lock));
  store->writer_ = std::move(writer);
  store->persistent_ = true;
  return store;
}

StoredValue Prefs::query(std::string_view key) {
  StoredValue value;
  const int rc = sql_.read(key, value);
  // SQLITE_DONE means that the key is absent, which is no failure. On a real error the value is
  // dropped and the key reads as absent, with one log line until a read works again.
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) reportFailure(readFailing_, rc, "read", key);
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) readFailing_ = false;
  return rc == SQLITE_ROW ? value : StoredValue{};
}

// What the file holds with the changes still waiting for it on top.
StoredValue Prefs::read(std::string_view key) {
  if (!writer_ || !writer_->pending()) return query(key);
  return writer_->withWaiting([&](const std::deque<PrefsChange>& waiting) {
    // The file is read inside the callback, not before it: a change written in between would have
    // left the queue and be missing from the value. With 10 in the file and additions of 5 and 3
    // waiting, the result is 18.
    StoredValue value = query(key);
    for (const PrefsChange& change : waiting) {
      for (const StoredWrite& write : change.writes()) {
        if (write.key == key) applyWrite(value, write);
      }
    }
    return value;
  });
}

std::int32_t Prefs::getInt(std::string_view key) {
  const StoredValue value = read(key);
  return value.kind == PrefsKind::Int ? value.number : 0;
}

std::string Prefs::getString(std::string_view key) {
  StoredValue value = read(key);
  return value.kind == PrefsKind::String ? std::move(value.text) : std::string();
}

bool Prefs::hasKey(std::string_view key) {
  return read(key).kind.has_value();
}

void Prefs::setInt(std::string_view key, std::int32_t value) {
  apply(PrefsChange().setInt(key, value));
}

void Prefs::setString(std::string_view key, std::string_view value) {
  apply(PrefsChange().setString(key, value));
}

void Prefs::addInt(std::string_view key, std::int64_t amount) {
  apply(PrefsChange().addInt(key, amount));
}

bool Prefs::apply(const PrefsChange& change) {
  // An empty change has nothing to store, and no first key for the failure line below to name.
  if (change.empty()) return true;
  // Order is kept: once one change waits, the later ones wait behind it.
  if (writer_ && writer_->pending()) {
    writer_->enqueue(change);
    return true;
  }
  const int rc = sql_.apply(change);
  if (rc == SQLITE_OK) {
    // A direct write got through, so the next failure or wait is worth a log line again.
    writeFailing_ = false;
    waitingReported_ = false;
    return true;
  }
  // With a writer, any error code queues the change, not just a lock, and the caller is told true.
  // Without one there is nowhere to wait, so the change is refused.
  if (writer_) {
    wait(change, rc);
    return true;
  }
  reportFailure(writeFailing_, rc, "store", change.writes().front().key);
  return false;
}

bool Prefs::setAll(std::span<const PrefsWrite> writes) {
  // Gathers the writes into one change so that they share a transaction; separate setInt and
  // setString calls could be split by a crash. An empty list returns true.
  PrefsChange change;
  for (const PrefsWrite& write : writes) {
    if (const auto* number = std::get_if<std::int32_t>(&write.value)) {
      change.setInt(write.key, *number);
    } else {
      change.setString(write.key, std::get<std::string>(write.value));
    }
  }
  return apply(change);
}

void Prefs::wait(const PrefsChange& change, int rc) {
  writer_->enqueue(change);
  // One warning covers the whole wait; apply() clears the flag at the next direct write that
  // succeeds.
  if (waitingReported_) return;
  waitingReported_ = true;
  logWarning("settings: progress file " + shownPath(file_) + " cannot take changes now (" +
             sqlite3_errstr(rc) + "); they wait and are written in order as soon as it can");
}

std::vector<PrefsEntry> Prefs::all() {
  const auto list = [this] {
    int rc = SQLITE_DONE;
    std::vector<PrefsEntry> entries = sql_.list(rc);
    if (rc != SQLITE_DONE) reportFailure(readFailing_, rc, "list", "all keys");
    return entries;
  };
  if (!writer_ || !writer_->pending()) return list();
  return writer_->withWaiting([&](const std::deque<PrefsChange>& waiting) {
    // The ordered map puts keys that are still waiting in their place among the stored ones, so
    // the result stays in key order.
    std::map<std::string, StoredValue, std::less<>> values;
    for (PrefsEntry& entry : list()) {
      values[entry.key] = {entry.kind, entry.intValue, std::move(entry.stringValue)};
    }
    for (const PrefsChange& change : waiting) {
      // A key found just in the queue starts here as a value without a kind. applyWrite has to
      // give it one, because the loop below dereferences `kind`.
      for (const StoredWrite& write : change.writes()) applyWrite(values[write.key], write);
    }
    std::vector<PrefsEntry> entries;
    entries.reserve(values.size());
    for (auto& [key, value] : values) {
      entries.push_back({key, *value.kind, value.number, std::move(value.text)});
    }
    return entries;
  });
}

std::string Prefs::savingProblem() const {
  // A notice from opening holds for the whole run and comes first. A store asked for in memory has
  // neither notice nor writer and returns the empty text.
  if (!notice_.empty() || !writer_) return notice_;
  const std::string failure = writer_->failure();
  if (failure.empty()) return {};
  return "changes cannot be written to the progress file (" + failure + ")";
}

std::size_t Prefs::waitingChanges() const {
  return writer_ ? writer_->waitingCount() : 0;
}

bool Prefs::flush(std::chrono::milliseconds limit) {
  // Without a writer nothing can be waiting, so this returns true at once, also for a store that
  // is not saving.
  if (!writer_ || writer_->flush(limit)) return true;
  gaveUp_ = true;  // the caller has been told; closing does not wait again
  return false;
}

void Prefs::reportFailure(bool& failing, int rc, std::string_view action, std::string_view key) {
  // The caller passes in the flag, so reads and writes are silenced separately: a failing read
  // does not hide the first failing write.
  if (failing) return;
  failing = true;
  logError("settings: cannot " + std::string(action) + " '" + std::string(key) + "' in " +
           shownPath(file_) + " (" + sqlite3_errstr(rc) + "); the game goes on");
}

}  // namespace eng
