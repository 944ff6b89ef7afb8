#pragma once
// The stored settings: one flat, persistent map from string keys to 32-bit signed integers or
// strings, kept in SQLite (table prefs(key, kind, ival, sval), WAL journal). Every read is a
// query and every change is its own transaction: nothing is cached, so the file is the state
// and a change that has been written survives the process being killed.
//
// One file, one writer: the store holds a lock on its file, and a second game on the same file
// gets a memory store with inUse() set. A change the file cannot take at once (another program
// holds its write lock, the disk is full) waits on a writer thread, in order, and reads already
// see it: no write ever holds up the frame.
//
// A file that is not the player's progress (not a database, damaged, another program's data)
// is never written to: the store logs one line, leaves the file as it is and keeps this run's
// progress in memory. A good file that cannot be written is read into memory instead, so the
// run plays on from the player's progress without saving it. Main thread only.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings/prefs_change.h"
#include "engine/settings/prefs_sql.h"
#include "engine/settings/progress_lock.h"
#include "engine/settings/sqlite_handle.h"

namespace eng {

class PrefsWriter;

class Prefs {
 public:
  // Never fails: ":memory:" gives a store for this run only; a file that cannot be used gives a
  // memory store with problem() set (and one line logged, unless the file is in use: then
  // inUse() is set and the caller says so). A missing file is created.
  static std::unique_ptr<Prefs> open(const std::filesystem::path& file);
  static std::unique_ptr<Prefs> inMemory();

  // Gives waiting changes a short while to reach the file; flush() first to know they did.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // A key holding the other kind reads as absent: 0 and "".
  std::int32_t getInt(std::string_view key);
  std::string getString(std::string_view key);
  bool hasKey(std::string_view key);
  // Writing the other kind replaces the key's kind.
  void setInt(std::string_view key, std::int32_t value);
  void setString(std::string_view key, std::string_view value);
  // The stored integer (0 when absent or a string) plus `amount`, held to the 32-bit range;
  // one statement, so the read and the write cannot be split.
  void addInt(std::string_view key, std::int64_t amount);
  // Every write of `change` in one transaction: afterwards, and after a crash at any point,
  // either all of them are stored or none is. True once the change is stored or waiting for
  // the file (reads then see it); false, with one line logged, when the store refused it.
  bool apply(const PrefsChange& change);
  // The same for a list of plain writes (a purchase: the dinosaur and the new balance).
  [[nodiscard]] bool setAll(std::span<const PrefsWrite> writes);

  // Every key in key order, for the state dump.
  std::vector<PrefsEntry> all();

  // True when changes reach a file on disk.
  bool persistent() const { return persistent_; }
  // Why the requested file is not in use, one line; empty when it is (or when memory was asked
  // for).
  const std::string& problem() const { return problem_; }
  // Another running game holds the file.
  bool inUse() const { return inUse_; }
  const std::filesystem::path& file() const { return file_; }
  // Why progress is not being saved right now, one line for the player; empty while it is
  // saved, or when memory was asked for.
  std::string savingProblem() const;
  // Changes waiting for the file.
  std::size_t waitingChanges() const;
  // Waits up to `limit` for the waiting changes; false when some still wait, and then closing
  // the store does not wait for them again.
  bool flush(std::chrono::milliseconds limit);

 private:
  Prefs(sqlite::Db db, PrefsSql sql, std::filesystem::path file);
  static std::unique_ptr<Prefs> memoryStore(sqlite::Db db, std::filesystem::path file);
  static std::unique_ptr<Prefs> unusable(const std::filesystem::path& file, std::string problem,
                                         bool inUse = false);
  static std::unique_ptr<Prefs> readOnly(const std::filesystem::path& file, std::string problem,
                                         sqlite::Db recovered);

  StoredValue read(std::string_view key);
  StoredValue query(std::string_view key);
  void wait(const PrefsChange& change, int rc);
  void reportFailure(bool& failing, int rc, std::string_view action, std::string_view key);

  // Declared first, so it is released last: after every connection to the file is closed.
  std::optional<ProgressLock> lock_;
  sqlite::Db db_;
  PrefsSql sql_;
  std::unique_ptr<PrefsWriter> writer_;
  std::filesystem::path file_;
  bool persistent_ = false;
  bool inUse_ = false;
  std::string problem_;
  // A failing disk would otherwise log on every write: one line until the next success.
  bool readFailing_ = false;
  bool writeFailing_ = false;
  bool waitingReported_ = false;
  bool gaveUp_ = false;
  // Set for a file that is not in use (say why, on screen, once).
  std::string notice_;
};

}  // namespace eng
