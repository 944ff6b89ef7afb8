#pragma once
// The stored settings: one flat, persistent map from string keys to 32-bit signed integers or
// strings, kept in SQLite (table prefs(key, kind, ival, sval), WAL journal). Every read is a
// query and every write is its own transaction: nothing is cached, so the file is the state and
// a write that has returned survives the process being killed.
//
// A file that cannot be opened or fails the integrity check is never written to: the store logs
// one error, leaves the file as it is and keeps this run's progress in memory instead.
// Main thread only.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/settings/sqlite_handle.h"

namespace eng {

enum class PrefsKind { Int, String };

// One value of a batch that is stored together (Prefs::setAll).
struct PrefsWrite {
  using Value = std::variant<std::int32_t, std::string>;
  std::string key;
  Value value;
};

struct PrefsEntry {
  std::string key;
  PrefsKind kind = PrefsKind::Int;
  std::int32_t intValue = 0;  // meaningful for PrefsKind::Int
  std::string stringValue;    // meaningful for PrefsKind::String
};

class Prefs {
 public:
  // Never fails: ":memory:" gives a store for this run only; a file that cannot be used gives a
  // memory store with problem() set (and one error line logged). A missing file is created.
  static std::unique_ptr<Prefs> open(const std::filesystem::path& file);
  static std::unique_ptr<Prefs> inMemory();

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
  // Stores every write of the batch in one transaction: afterwards, and after a crash at any
  // point, either all of them are stored or none is. False, with one line logged, when the
  // batch did not land; the store then holds what it held before.
  [[nodiscard]] bool setAll(std::span<const PrefsWrite> writes);

  // Every key in key order, for the state dump.
  std::vector<PrefsEntry> all();

  // True when writes reach a file on disk.
  bool persistent() const { return persistent_; }
  // Why the requested file is not in use; empty when it is (or when memory was asked for).
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  struct Statements {
    sqlite::Statement select;
    sqlite::Statement has;
    sqlite::Statement upsert;
    sqlite::Statement list;
  };

  Prefs(sqlite::Db db, Statements statements, std::filesystem::path file, bool persistent,
        std::string problem);
  static std::unique_ptr<Prefs> fromDb(sqlite::Db db, std::filesystem::path file, bool persistent,
                                       std::string problem);
  static std::unique_ptr<Prefs> fallback(const std::filesystem::path& file, std::string problem);

  // Steps the kept select for `key`; true when a row is ready to read.
  bool selectRow(std::string_view key);
  void write(std::string_view key, PrefsKind kind, std::int32_t intValue, std::string_view text);
  // Runs the kept upsert once; the SQLite result code.
  int upsert(std::string_view key, PrefsKind kind, std::int32_t intValue, std::string_view text);
  int upsert(const PrefsWrite& write);
  void reportFailure(bool& failing, int rc, std::string_view action, std::string_view key);

  sqlite::Db db_;
  Statements statements_;
  std::filesystem::path file_;
  bool persistent_ = false;
  std::string problem_;
  // A failing disk would otherwise log on every write: one line until the next success.
  bool readFailing_ = false;
  bool writeFailing_ = false;
};

}  // namespace eng
