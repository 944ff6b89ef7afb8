// A progress file that cannot be trusted must survive byte for byte: the store says so once and
// plays the run from memory.

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/settings/other_user.h"
#include "engine/settings/prefs.h"
#include "engine/settings/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Counts Error-level lines only, so a warning with the same text does not satisfy a check. The log
// is shared by the process, so a count means something only after clearLog().
std::size_t errorLinesContaining(std::string_view text) {
  std::size_t count = 0;
  for (const LogLine& line : logLines()) {
    if (line.level == LogLevel::Error && line.text.find(text) != std::string::npos) ++count;
  }
  return count;
}

// A real progress file big enough to span many pages, so a cut removes live table pages.
void writeRealDatabase(const fs::path& file) {
  std::unique_ptr<Prefs> store = Prefs::open(file);
  // The values alone come to 600 * 120 = 72,000 bytes. The store is destroyed on return, so
  // callers damage a file that this connection no longer holds open.
  for (int i = 0; i < 600; ++i) store->setString("key" + std::to_string(i), std::string(120, 'v'));
}

std::string randomBytes(std::size_t count) {
  // The fixed seed gives the same bytes on every run, so a failing case can be repeated.
  std::mt19937 generator(1234);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator() & 0xff);
  return bytes;
}

// Keeps the leading part of the file. The fraction must lie between 0 and 1, because a larger one
// would extend the file, and a partial byte is dropped: 0.5 of 4097 bytes leaves 2048.
void truncateTo(const fs::path& file, double fraction) {
  const auto size = static_cast<double>(fs::file_size(file));
  fs::resize_file(file, static_cast<std::uintmax_t>(size * fraction));
}

// The result is a sound SQLite file without a prefs table, so it has to be turned down for what it
// contains and not for being corrupt.
void writeForeignDatabase(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores "
               "VALUES('ann', 3);",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// A database made by another program from `sql`.
std::function<void(const fs::path&)> databaseFrom(std::string sql) {
  // The text is moved into the closure because the returned function runs long after this call,
  // when the test case builds its file.
  return [sql = std::move(sql)](const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
  };
}

// Cases append one more statement to this script, and the message they expect names that extra
// object instead of the prefs table.
constexpr const char* kGameTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, ival INTEGER, sval TEXT);"
    "INSERT INTO prefs VALUES('coins', 'int', 500, NULL);";

// One way to spoil a progress file: `make` creates it at the given path, and `says` is a fragment
// that the store's problem() must contain.
struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* says;
  // GoogleTest finds this overload by argument-dependent lookup and prints the case name instead
  // of a dump of the struct's bytes.
  friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }
};

class DamagedFileTest : public ::testing::TestWithParam<DamageCase> {
 protected:
  void SetUp() override {
    setLogEcho(false);
    clearLog();
  }
  TempDir dir;
};

TEST_P(DamagedFileTest, FileIsKeptAndRunGoesOnInMemory) {
  const fs::path file = dir / "progress.db";
  GetParam().make(file);
  // The snapshot is taken after the damage and before the store opens the file, so any later
  // difference comes from the store.
  const std::string before = readBytes(file);
  const std::set<std::string> entriesBefore = dir.entries();
  // Some `make` functions open a Prefs store themselves. Clearing again leaves only the lines of
  // the open under test for the counts below.
  clearLog();
  {
    // The inner scope destroys the store before the bytes are compared, so a write made while
    // closing would be caught as well.
    std::unique_ptr<Prefs> store = Prefs::open(file);
    EXPECT_FALSE(store->persistent());
    EXPECT_FALSE(store->problem().empty());
    EXPECT_EQ(errorLinesContaining("settings: cannot use progress file '" + file.string() + "'"),
              1u);
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_EQ(store->problem().find('\n'), std::string::npos) << store->problem();
    // "not an error" is SQLite's text for SQLITE_OK; finding it would mean the message was built
    // from a result that held no failure.
    EXPECT_EQ(store->problem().find("not an error"), std::string::npos) << store->problem();
    EXPECT_NE(store->problem().find(GetParam().says), std::string::npos) << store->problem();

    // These writes must be readable in this run, while the byte comparison after the scope shows
    // that they never reached the file.
    store->setInt("coins", 300);
    store->setString("dino1", "true");
    EXPECT_EQ(store->getInt("coins"), 300);
    EXPECT_EQ(store->getString("dino1"), "true");
  }
  EXPECT_EQ(readBytes(file), before);
  EXPECT_EQ(dir.entries(), entriesBefore);  // no journal or WAL file left beside it
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, DamagedFileTest,
    ::testing::Values(
        DamageCase{"RandomBytes", [](const fs::path& f) { writeBytes(f, randomBytes(8192)); },
                   "not a database"},
        DamageCase{"TextFile", [](const fs::path& f) { writeBytes(f, "coins=500\n"); },
                   "not a database"},
        DamageCase{"TruncatedToHalf",
                   [](const fs::path& f) {
                     writeRealDatabase(f);
                     // The header at the start survives the cut, so the file still passes for a
                     // database but lacks pages that its header and tables refer to.
                     truncateTo(f, 0.5);
                   },
                   "malformed"},
        DamageCase{"TruncatedInsideHeader",
                   [](const fs::path& f) {
                     writeRealDatabase(f);
                     // An SQLite header takes 100 bytes, so 60 bytes leave the opening signature
                     // but not a whole header.
                     fs::resize_file(f, 60);
                   },
                   "not a database"},
        DamageCase{"PagesOverwritten",
                   [](const fs::path& f) {
                     writeRealDatabase(f);
                     std::string bytes = readBytes(f);
                     const std::string noise = randomBytes(bytes.size() / 2);
                     // Noise replaces the middle half at equal length, so the size stays the same.
                     // In a file of 80,000 bytes, bytes 20,000 to 59,999 change, and the header in
                     // the first quarter stays intact.
                     bytes.replace(bytes.size() / 4, noise.size(), noise);
                     writeBytes(f, bytes);
                   },
                   ""},
        DamageCase{"OtherProgramsDatabase", writeForeignDatabase, "other data"},
        DamageCase{"PrefsWithoutPrimaryKey",
                   databaseFrom("CREATE TABLE prefs(key TEXT, kind TEXT NOT NULL, ival INTEGER, "
                                "sval TEXT); INSERT INTO prefs VALUES('coins', 'int', 5, NULL);"),
                   "not the game's"},
        DamageCase{"PrefsWithOtherColumns",
                   databaseFrom("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, "
                                "ival TEXT, sval TEXT, extra BLOB)"),
                   "not the game's"},
        DamageCase{"OnlyAView", databaseFrom("CREATE VIEW v AS SELECT 1"), "view 'v'"},
        DamageCase{"PrefsAndAnotherTable",
                   databaseFrom(std::string(kGameTable) + "CREATE TABLE saves(slot INTEGER)"),
                   "table 'saves'"},
        DamageCase{"PrefsAndAnIndex",
                   databaseFrom(std::string(kGameTable) + "CREATE INDEX byKind ON prefs(kind)"),
                   "index 'byKind'"},
        DamageCase{"PrefsAndATrigger",
                   databaseFrom(std::string(kGameTable) +
                                "CREATE TRIGGER t AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; "
                                "END"),
                   "trigger 't'"},
        DamageCase{"PrefsWithoutRowid",
                   databaseFrom("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, "
                                "ival INTEGER, sval TEXT) WITHOUT ROWID"),
                   "not the game's"}),
    [](const auto& info) { return std::string(info.param.name); });

class ProgressPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    clearLog();
  }
  TempDir dir;
};

TEST_F(ProgressPathTest, DirectoryIsNotUsedOrChanged) {
  const fs::path folder = dir / "saves";
  fs::create_directory(folder);
  std::unique_ptr<Prefs> store = Prefs::open(folder);
  EXPECT_FALSE(store->persistent());
  EXPECT_NE(store->problem().find("directory"), std::string::npos);
  EXPECT_EQ(errorLinesContaining("settings: cannot use progress file"), 1u);
  store->setInt("coins", 1);
  EXPECT_EQ(store->getInt("coins"), 1);
  // The memory store took the write above, and nothing may have been created inside the directory.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(ProgressPathTest, MissingFileIsCreatedButMissingFolderIsNot) {
  std::unique_ptr<Prefs> created = Prefs::open(dir / "new.db");
  EXPECT_TRUE(created->persistent());
  EXPECT_TRUE(fs::exists(dir / "new.db"));

  std::unique_ptr<Prefs> nowhere = Prefs::open(dir / "no-such-folder" / "new.db");
  EXPECT_FALSE(nowhere->persistent());
  EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
  // Both opens share one log, so a count of 1 also shows that creating new.db reported no error.
  EXPECT_EQ(errorLinesContaining("settings: cannot use progress file"), 1u);
}

TEST_F(ProgressPathTest, UnreadableFileIsKept) {
  const fs::path file = dir / "locked.db";
  writeRealDatabase(file);
  const std::string before = readBytes(file);
  // Root ignores permission bits, which is why the open below runs through runAsOtherUser.
  fs::permissions(file, fs::perms::none);
  fs::permissions(dir.path(), fs::perms::all);  // the other user's way in
  const auto report = test::runAsOtherUser([&] {
    std::unique_ptr<Prefs> store = Prefs::open(file);
    return std::string(store->persistent() ? "persistent " : "memory ") + store->problem();
  });
  // Without read permission an owner who is not root could not read the file back for the
  // comparison below.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  // An empty result means the child could not be started, failed to change user or did not finish
  // normally, so there is no report to judge.
  ASSERT_TRUE(report);
  EXPECT_EQ(*report, "memory cannot open it: Permission denied");
  EXPECT_EQ(readBytes(file), before);
}

}  // namespace
}  // namespace eng
