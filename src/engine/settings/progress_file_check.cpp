#include "engine/settings/progress_file_check.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>

#include "engine/settings/sqlite_handle.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Problem = std::optional<std::string>;

constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::size_t kSqliteHeaderSize = 100;

Problem headerProblem(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::string("cannot read it: ") + std::strerror(errno);
  std::array<char, kSqliteHeaderSize> header{};
  in.read(header.data(), header.size());
  const bool complete = in.gcount() == static_cast<std::streamsize>(header.size());
  if (!complete || std::string_view(header.data(), kSqliteMagic.size()) != kSqliteMagic) {
    return "file is not a database";
  }
  return std::nullopt;
}

Problem integrityProblem(sqlite3* db) {
  const sqlite::Statement check = sqlite::prepare(db, "PRAGMA quick_check");
  if (!check) return sqlite::errorText(db);
  const int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return sqlite::errorText(db);
  const std::string verdict = sqlite::columnText(check.get(), 0);
  if (verdict != "ok") return "damaged: " + verdict;
  return std::nullopt;
}

std::set<std::string> namesFrom(sqlite3* db, std::string_view sql, int column) {
  std::set<std::string> names;
  const sqlite::Statement statement = sqlite::prepare(db, sql);
  while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
    names.insert(sqlite::columnText(statement.get(), column));
  }
  return names;
}

// An empty database is a fresh store; one with tables must hold our table with our columns.
// Anything else is another program's data and is not ours to add to.
Problem schemaProblem(sqlite3* db) {
  const std::set<std::string> tables =
      namesFrom(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", 0);
  if (tables.empty()) return std::nullopt;
  if (!tables.contains("prefs")) return "it holds other data, not stored progress";
  const std::set<std::string> columns = namesFrom(db, "PRAGMA table_info(prefs)", 1);
  for (const char* needed : {"key", "kind", "ival", "sval"}) {
    if (!columns.contains(needed))
      return "its prefs table has no column '" + std::string(needed) + "'";
  }
  return std::nullopt;
}

Problem databaseProblem(const fs::path& file) {
  if (Problem header = headerProblem(file)) return header;
  sqlite::OpenResult opened = sqlite::openSnapshotDb(file);
  if (!opened.db) return opened.error;
  if (Problem integrity = integrityProblem(opened.db.get())) return integrity;
  return schemaProblem(opened.db.get());
}

}  // namespace

std::optional<std::string> progressFileProblem(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (status.type() == fs::file_type::not_found) {
    const fs::path parent = fs::absolute(file, error).parent_path();
    if (!fs::is_directory(parent, error)) return "folder '" + parent.string() + "' does not exist";
    return std::nullopt;
  }
  if (error) return error.message();
  if (status.type() == fs::file_type::directory) return "it is a directory";
  // Opening a pipe or a device could block or consume data that is not ours.
  if (status.type() != fs::file_type::regular) return "it is not a regular file";
  // SQLite treats an empty file as a new database; there is nothing in it to lose.
  if (fs::file_size(file, error) == 0 && !error) return std::nullopt;
  return databaseProblem(file);
}

}  // namespace eng
