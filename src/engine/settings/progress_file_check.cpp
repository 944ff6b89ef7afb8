#include "engine/settings/progress_file_check.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/printable.h"
#include "engine/settings/prefs_sql.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Problem = std::optional<std::string>;

constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::size_t kSqliteHeaderSize = 100;
// Stored progress is a few pages; a file this big is some other program's.
constexpr std::uintmax_t kLargestProgressFile = 64u << 20;
// The files SQLite reads to recover a database after a crash.
constexpr const char* kRecoveryFiles[] = {"-wal", "-journal"};

// A folder of our own under the temp directory, gone with everything in it at scope end.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "stomp-check-XXXXXX").string();
    if (!error && mkdtemp(pattern.data())) path_ = pattern;
  }
  ~PrivateFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::uintmax_t sizeOf(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

fs::path withSuffix(const fs::path& file, const char* suffix) {
  return fs::path(file.string() + suffix);
}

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

Problem copyFile(const fs::path& from, const fs::path& to) {
  if (sizeOf(from) > kLargestProgressFile) return "it is too large to be stored progress";
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) return "cannot copy it for the check: " + error.message();
  return std::nullopt;
}

// The main file and whatever SQLite would recover it from, side by side in `folder`.
Problem copyForRecovery(const fs::path& file, const fs::path& folder, fs::path& copy) {
  copy = folder / "progress.db";
  if (Problem problem = copyFile(file, copy)) return problem;
  for (const char* suffix : kRecoveryFiles) {
    const fs::path companion = withSuffix(file, suffix);
    std::error_code error;
    if (!fs::is_regular_file(companion, error)) continue;
    if (Problem problem = copyFile(companion, withSuffix(copy, suffix))) return problem;
  }
  return std::nullopt;
}

// Every row of a check pragma in one line.
Problem integrityProblem(sqlite3* db) {
  const sqlite::Statement check = sqlite::prepare(db, "PRAGMA quick_check(3)");
  if (!check) return sqlite::errorText(db);
  std::vector<std::string> rows;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
    rows.push_back(sqlite::columnText(check.get(), 0));
  }
  if (rc != SQLITE_DONE) return sqlite::errorText(db);
  if (rows.size() == 1 && rows.front() == "ok") return std::nullopt;
  std::string verdict;
  for (const std::string& row : rows) verdict += (verdict.empty() ? "" : "; ") + row;
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  return "damaged: " + printable(verdict, 300);
}

struct Column {
  std::string name;
  std::string type;
  bool notNull;
  bool primaryKey;
  friend bool operator==(const Column&, const Column&) = default;
};

// The table the game creates, column by column.
const Column kPrefsColumns[] = {
    {"key", "TEXT", false, true},
    {"kind", "TEXT", true, false},
    {"ival", "INTEGER", false, false},
    {"sval", "TEXT", false, false},
};
constexpr std::string_view kPrefsKeyIndex = "sqlite_autoindex_prefs_1";

std::vector<Column> prefsColumns(sqlite3* db) {
  std::vector<Column> columns;
  const sqlite::Statement info = sqlite::prepare(db, "PRAGMA table_info(prefs)");
  while (info && sqlite3_step(info.get()) == SQLITE_ROW) {
    std::string type = sqlite::columnText(info.get(), 2);
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    columns.push_back({sqlite::columnText(info.get(), 1), type,
                       sqlite3_column_int(info.get(), 3) != 0,
                       sqlite3_column_int(info.get(), 5) != 0});
  }
  return columns;
}

// An empty database is a fresh store. Otherwise it must hold the game's table and its key
// index and nothing else: a file with other tables, views, indexes or triggers is another
// program's, and not ours to add to.
Problem schemaProblem(sqlite3* db) {
  const sqlite::Statement schema =
      sqlite::prepare(db, "SELECT type, name FROM sqlite_schema ORDER BY type, name");
  if (!schema) return sqlite::errorText(db);
  bool table = false;
  bool keyIndex = false;
  while (sqlite3_step(schema.get()) == SQLITE_ROW) {
    const std::string type = sqlite::columnText(schema.get(), 0);
    const std::string name = sqlite::columnText(schema.get(), 1);
    if (type == "table" && name == "prefs") {
      table = true;
    } else if (type == "index" && name == kPrefsKeyIndex) {
      keyIndex = true;
    } else {
      return "it holds other data (" + type + " '" + printable(name, 100) +
             "'), not only stored progress";
    }
  }
  if (!table && !keyIndex) return std::nullopt;
  if (!table) return "it holds other data, not stored progress";
  const std::vector<Column> columns = prefsColumns(db);
  if (!std::equal(columns.begin(), columns.end(), std::begin(kPrefsColumns),
                  std::end(kPrefsColumns))) {
    return "its prefs table is not the game's (key, kind, ival, sval with key the primary key)";
  }
  if (!keyIndex) return "its prefs table is not the game's (no index on its key)";
  return std::nullopt;
}

sqlite::Db intoMemory(sqlite3* source) {
  sqlite::OpenResult memory = sqlite::openMemoryDb();
  if (!memory.db) return nullptr;
  sqlite3_backup* backup = sqlite3_backup_init(memory.db.get(), "main", source, "main");
  if (!backup) return nullptr;
  const int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) return nullptr;
  return std::move(memory.db);
}

bool hasRecoveryData(const fs::path& file) {
  return std::any_of(std::begin(kRecoveryFiles), std::end(kRecoveryFiles),
                     [&](const char* suffix) { return sizeOf(withSuffix(file, suffix)) > 0; });
}

}  // namespace

ProgressFileCheck checkProgressFile(const fs::path& file) {
  // SQLite treats an empty file as a new database; there is nothing in it to lose.
  const bool empty = sizeOf(file) == 0;
  if (empty && !hasRecoveryData(file)) return {};
  if (!empty) {
    if (Problem header = headerProblem(file)) return {header, nullptr};
  }
  const PrivateFolder folder;
  if (folder.path().empty()) return {"cannot check it: no private temp folder", nullptr};
  fs::path copy;
  if (Problem problem = copyForRecovery(file, folder.path(), copy)) return {problem, nullptr};
  // The copy is opened for writing so that SQLite can replay the WAL or journal into it.
  sqlite::OpenResult opened = sqlite::openDb(copy, SQLITE_OPEN_READWRITE);
  if (!opened.db) return {opened.error, nullptr};
  sqlite3* db = opened.db.get();
  if (Problem integrity = integrityProblem(db)) return {integrity, nullptr};
  if (Problem schema = schemaProblem(db)) return {schema, nullptr};
  sqlite::Db recovered = intoMemory(db);
  if (!recovered) return {"cannot read it: " + sqlite::errorText(db), nullptr};
  return {std::nullopt, std::move(recovered)};
}

}  // namespace eng
