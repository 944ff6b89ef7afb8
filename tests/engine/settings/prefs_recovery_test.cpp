// Files that are the player's progress, however the last run ended: the store reads them as
// SQLite recovers them, and a file it cannot write is read all the same.

#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/settings/other_user.h"
#include "engine/settings/prefs.h"
#include "engine/settings/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;

// Made by scripts/crash-test: the first launch on a fresh file, killed by its 60th write, in
// the middle of the first checkpoint. Page 1 already says the database has three pages; the
// file holds one. The WAL still holds every committed change.
const fs::path kKilledAtFirstCheckpoint =
    fs::path(STOMP_SOURCE_DIR) / "tests/engine/settings/data/killed-at-first-checkpoint.db";

// The WAL copy must carry the new main file's name plus "-wal", since that is how SQLite finds it.
// Copying the pair before any open matters, as SQLite recovers from the WAL at that point.
void copyFixture(const fs::path& to) {
  fs::copy_file(kKilledAtFirstCheckpoint, to);
  fs::copy_file(kKilledAtFirstCheckpoint.string() + "-wal", to.string() + "-wal");
}

// Runs SQLite's own check on a separate connection, without going through Prefs. The result is
// "ok" for a sound file, otherwise the first finding, the error of the step, or "cannot check"
// when the statement cannot even be prepared.
std::string quickCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* check = nullptr;
  std::string verdict = "cannot check";
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK) {
    // The text belongs to the statement or the connection, so it is copied into verdict before
    // both are closed.
    verdict = sqlite3_step(check) == SQLITE_ROW
                  ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                  : sqlite3_errmsg(db);
  }
  sqlite3_finalize(check);
  sqlite3_close(db);
  return verdict;
}

class PrefsRecovery : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    clearLog();
  }
  TempDir dir;
};

TEST_F(PrefsRecovery, AKillAtTheFirstCheckpointKeepsTheProgress) {
  // Without its WAL the main file is malformed: a check of it alone would refuse the file.
  const fs::path alone = dir / "alone.db";
  // Only the main file is copied, so SQLite finds no WAL beside it to recover from.
  fs::copy_file(kKilledAtFirstCheckpoint, alone);
  EXPECT_NE(quickCheck(alone), "ok");

  const fs::path file = dir / "progress.db";
  copyFixture(file);
  {
    std::unique_ptr<Prefs> store = Prefs::open(file);
    ASSERT_TRUE(store->persistent()) << store->problem();
    EXPECT_EQ(store->getInt("sessioncount"), 1);
    EXPECT_EQ(store->getInt("LevelScoreF"), 182);
    EXPECT_EQ(store->getInt("CurrentThemeLevelC"), 1);
    EXPECT_TRUE(store->hasKey("Rateclick"));
    // The fixture's count of 1 becomes 2, which shows that a recovered file also takes new
    // changes. The scope then closes the store before the file is checked and reopened.
    store->addInt("sessioncount", 1);
  }
  EXPECT_FALSE(logContains("settings:"));
  EXPECT_EQ(quickCheck(file), "ok");
  std::unique_ptr<Prefs> again = Prefs::open(file);
  EXPECT_EQ(again->getInt("sessioncount"), 2);
  EXPECT_EQ(again->getInt("LevelScoreF"), 182);
}

TEST_F(PrefsRecovery, AnEmptyWalBesideTheFileIsNoProblem) {
  const fs::path file = dir / "progress.db";
  // The temporary store is destroyed at the end of this statement, so the file is closed before
  // the empty WAL is put beside it.
  Prefs::open(file)->setInt("coins", 900);
  test::writeBytes(file.string() + "-wal", "");
  std::unique_ptr<Prefs> store = Prefs::open(file);
  ASSERT_TRUE(store->persistent()) << store->problem();
  EXPECT_EQ(store->getInt("coins"), 900);
}

// One way for a file to be unwritable. The make function fills the folder and then takes
// permissions away, in that order, and why is the text expected in parentheses in the store's
// message.
struct ReadOnlyCase {
  const char* name;
  std::function<void(const fs::path& folder, const fs::path& file)> make;
  const char* why;
  // GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes
  // of the struct.
  friend void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }
};

class ReadOnlyFileTest : public ::testing::TestWithParam<ReadOnlyCase> {
 protected:
  void SetUp() override {
    setLogEcho(false);
    clearLog();
  }
  TempDir dir;
};

constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// On a folder the execute bits allow entering it and reaching files by name; without write bits
// nothing can be created or removed there.
constexpr auto kReadAndSearch =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

// Stores the three values that the test looks for later. The store closes on return, so callers
// can change permissions on a finished file.
void writeProgress(const fs::path& file) {
  std::unique_ptr<Prefs> store = Prefs::open(file);
  store->setInt("coins", 4200);
  store->setInt("UnLckLevels1E", 6);
  store->setString("dino3", "true");
}

// The run plays on from the player's progress, in memory; the file and its folder are left
// exactly as they were, and the reason is one line for the screen.
TEST_P(ReadOnlyFileTest, TheProgressIsReadAndKeptInMemory) {
  // mkdtemp makes the folder accessible to its owner alone, so read and search are opened to
  // others here. Owner write stays, because the saves folder is still to be created inside.
  fs::permissions(dir.path(), kReadAndSearch | fs::perms::owner_write);  // the other user's way in
  const fs::path folder = dir / "saves";
  fs::create_directory(folder);
  const fs::path file = folder / "progress.db";
  GetParam().make(folder, file);
  const std::string before = readBytes(file);
  // The names are kept as well as the bytes, so a stray journal, WAL or index file beside the
  // progress file would be noticed.
  std::set<std::string> entriesBefore;
  for (const auto& entry : fs::directory_iterator(folder)) {
    entriesBefore.insert(entry.path().filename().string());
  }

  // The findings travel back as text: four numbers on the first line, then the reason. A run that
  // goes as expected gives "0 1 4500 1" and the message.
  const std::optional<std::string> report = test::runAsOtherUser([&] {
    clearLog();
    std::unique_ptr<Prefs> store = Prefs::open(file);
    const bool startedWithProgress = store->getInt("coins") == 4200 &&
                                     store->getInt("UnLckLevels1E") == 6 &&
                                     store->getString("dino3") == "true";
    // 4200 + 300 gives the 4500 expected below, held in memory while the file keeps 4200.
    store->addInt("coins", 300);
    std::ostringstream out;
    out << store->persistent() << ' ' << startedWithProgress << ' ' << store->getInt("coins") << ' '
        << logLines().size() << '\n'
        << store->savingProblem();
    return out.str();
  });
  ASSERT_TRUE(report);
  std::istringstream in(*report);
  // The starting values are the opposite of what is expected, so a report that cannot be parsed
  // fails the checks.
  bool persistent = true;
  bool startedWithProgress = false;
  int coins = 0;
  std::size_t logged = 0;
  in >> persistent >> startedWithProgress >> coins >> logged;
  std::string why;
  // Extraction stops before the newline that follows the count; std::ws skips it, or getline would
  // return an empty line.
  std::getline(in >> std::ws, why);
  EXPECT_FALSE(persistent);
  EXPECT_TRUE(startedWithProgress);
  EXPECT_EQ(coins, 4500);
  EXPECT_EQ(logged, 1u);
  EXPECT_EQ(why, std::string("the progress file cannot be written (") + GetParam().why + ")");

  // Gives the owner write access again, without which TempDir could not delete the files in this
  // folder: its destructor restores permissions on the top folder alone.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(readBytes(file), before);
  std::set<std::string> entriesAfter;
  for (const auto& entry : fs::directory_iterator(folder)) {
    entriesAfter.insert(entry.path().filename().string());
  }
  EXPECT_EQ(entriesAfter, entriesBefore);
}

// The last argument turns the case name into part of the test name, so names must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Prefs, ReadOnlyFileTest,
    ::testing::Values(ReadOnlyCase{"ReadOnlyFile",
                                   [](const fs::path& folder, const fs::path& file) {
                                     writeProgress(file);
                                     fs::permissions(file, kReadOnly);
                                     // The folder is left open to everyone, so the file's own mode
                                     // is the one obstacle. The next case reverses this.
                                     fs::permissions(folder, fs::perms::all);
                                   },
                                   "the file is read-only"},
                      ReadOnlyCase{"ReadOnlyFolder",
                                   [](const fs::path& folder, const fs::path& file) {
                                     writeProgress(file);
                                     fs::permissions(file, fs::perms::all);
                                     fs::permissions(folder, kReadAndSearch);
                                   },
                                   "its folder is read-only"},
                      ReadOnlyCase{
                          "ReadOnlyFolderWithTheWalOfAKill",
                          [](const fs::path& folder, const fs::path& file) {
                            copyFixture(file);
                            {
                              sqlite3* db = nullptr;  // adds the player's coins to the killed run
                              sqlite3_open(file.c_str(), &db);
                              sqlite3_exec(db,
                                           "INSERT INTO prefs VALUES('coins','int',4200,NULL),"
                                           "('UnLckLevels1E','int',6,NULL),('dino3','string',NULL,"
                                           "'true')",
                                           nullptr, nullptr, nullptr);
                              // Closing the last connection normally checkpoints the WAL into the
                              // main file and deletes it. Switching that off keeps the inserted
                              // rows in the WAL, where the store has to find them.
                              sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                              sqlite3_close(db);
                            }
                            // Without the shared-memory index the reader has to manage from the
                            // main file and the WAL, in a folder where it cannot create a new
                            // index.
                            fs::remove(file.string() + "-shm");
                            fs::permissions(file, fs::perms::all);
                            fs::permissions(file.string() + "-wal", fs::perms::all);
                            fs::permissions(folder, kReadAndSearch);
                          },
                          "its folder is read-only"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
