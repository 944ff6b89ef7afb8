/*
 * Checks what a Prefs store returns, keeps and refuses, using real SQLite files in a folder made
 * for the test. Values are written through one store, then read back through the same store and
 * through one opened later, so both the live view and the file are covered. A plain SQLite
 * connection plays the other program that edits or locks the file, and forked children play other
 * launches. Because a file has one writer at a time, a store must be closed before the next one on
 * that file can be persistent.
 */
#include "engine/settings/prefs.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/settings/current_prefs.h"
#include "engine/settings/temp_dir.h"

namespace eng {
namespace {

using test::TempDir;

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    clearLog();
  }
  TempDir dir;
};

// One row of the read table: write acts on key "k", and the other fields are what getInt,
// getString and hasKey must then return. The name also becomes the database's file name, so it has
// to be unique and valid as one.
struct KindCase {
  const char* name;
  std::function<void(Prefs&)> write;
  std::int32_t expectedInt;
  std::string expectedString;
  bool expectedHas;
};

// What the three reads return for one key after a sequence of writes, both straight after the
// writes and after the file has been closed and opened again.
TEST_F(PrefsTest, ReadsOfEachKindSurviveReopen) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const std::vector<KindCase> cases = {
      {"absent", [](Prefs&) {}, 0, "", false},
      {"int", [](Prefs& p) { p.setInt("k", 42); }, 42, "", true},
      {"zero int is present", [](Prefs& p) { p.setInt("k", 0); }, 0, "", true},
      {"negative int", [](Prefs& p) { p.setInt("k", -7); }, -7, "", true},
      {"int32 min", [](Prefs& p) { p.setInt("k", kMin); }, kMin, "", true},
      {"int32 max", [](Prefs& p) { p.setInt("k", kMax); }, kMax, "", true},
      {"string reads as no int", [](Prefs& p) { p.setString("k", "12"); }, 0, "12", true},
      {"empty string is present", [](Prefs& p) { p.setString("k", ""); }, 0, "", true},
      {"overwrite int",
       [](Prefs& p) {
         p.setInt("k", 1);
         p.setInt("k", 2);
       },
       2, "", true},
      {"string replaces int",
       [](Prefs& p) {
         p.setInt("k", 5);
         p.setString("k", "false");
       },
       0, "false", true},
      {"int replaces string",
       [](Prefs& p) {
         p.setString("k", "true");
         p.setInt("k", 3);
       },
       3, "", true},
      {"other key untouched", [](Prefs& p) { p.setInt("other", 9); }, 0, "", false},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = dir / (std::string(c.name) + ".db");
    // The order matters: the first pass writes and reads, the second opens the same file and reads
    // without writing. The store is destroyed between passes, which frees the file for the reopen.
    for (const bool reopen : {false, true}) {
      SCOPED_TRACE(reopen ? "after reopen" : "same store");
      std::unique_ptr<Prefs> store = Prefs::open(file);
      ASSERT_TRUE(store->persistent()) << store->problem();
      if (!reopen) c.write(*store);
      EXPECT_EQ(store->getInt("k"), c.expectedInt);
      EXPECT_EQ(store->getString("k"), c.expectedString);
      EXPECT_EQ(store->hasKey("k"), c.expectedHas);
    }
  }
  EXPECT_FALSE(logContains("settings:"));
}

TEST_F(PrefsTest, KeysAndValuesAreStoredLiterally) {
  // Keys that would break if pasted into SQL or treated as patterns or C strings: quotes, a
  // statement, LIKE wildcards, an empty key, UTF-8 bytes and an embedded NUL. The last needs its
  // length of 10 (3 + 1 + 6), or the string would end after "nul".
  const std::vector<std::string> keys = {
      "it's", "say \"hi\"",   "x'); DROP TABLE prefs; --",    "%_ LIKE *",
      "",     "dino\xc3\xa9", std::string("nul\0inside", 10),
  };
  const auto file = dir / "literal.db";
  {
    std::unique_ptr<Prefs> store = Prefs::open(file);
    for (const std::string& key : keys) store->setString(key, "'; DELETE FROM prefs; " + key);
  }
  std::unique_ptr<Prefs> store = Prefs::open(file);
  for (const std::string& key : keys) {
    EXPECT_EQ(store->getString(key), "'; DELETE FROM prefs; " + key) << key;
  }
  // This key would exist if the third one had been cut at its quote.
  EXPECT_FALSE(store->hasKey("x"));
  EXPECT_FALSE(store->hasKey("nul"));  // the bytes after the NUL belong to the key
  // Equal counts show that no two keys were merged and that the SQL in the values removed nothing.
  EXPECT_EQ(store->all().size(), keys.size());
}

TEST_F(PrefsTest, AllListsEveryKeyInKeyOrderWithItsKind) {
  std::unique_ptr<Prefs> store = Prefs::inMemory();
  store->setString("dino1", "false");
  store->setInt("coins", 500);
  store->setInt("GameThemeB", 1);
  // The key goes from int to string and back, and must still give one entry, with the last kind
  // and value.
  store->setString("coins", "oops");
  store->setInt("coins", 700);

  const std::vector<PrefsEntry> entries = store->all();
  ASSERT_EQ(entries.size(), 3u);
  // Order is by byte value, so the capital G comes before the lower-case c.
  EXPECT_EQ(entries[0].key, "GameThemeB");
  EXPECT_EQ(entries[0].kind, PrefsKind::Int);
  EXPECT_EQ(entries[0].intValue, 1);
  EXPECT_EQ(entries[1].key, "coins");
  EXPECT_EQ(entries[1].kind, PrefsKind::Int);
  EXPECT_EQ(entries[1].intValue, 700);
  EXPECT_EQ(entries[2].key, "dino1");
  EXPECT_EQ(entries[2].kind, PrefsKind::String);
  EXPECT_EQ(entries[2].stringValue, "false");
}

TEST_F(PrefsTest, MemoryStoreIsNotPersistentAndHasNoProblem) {
  std::unique_ptr<Prefs> store = Prefs::open(":memory:");
  store->setInt("coins", 3);
  EXPECT_EQ(store->getInt("coins"), 3);
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(store->problem().empty());
  EXPECT_TRUE(dir.entries().empty());
}

// Another program writing the file is seen at once: nothing is held back in memory.
TEST_F(PrefsTest, EveryReadSeesTheFile) {
  const auto file = dir / "shared.db";
  std::unique_ptr<Prefs> store = Prefs::open(file);
  // Reading before the other program writes matters: a store that remembered "absent" would fail
  // the next read.
  EXPECT_EQ(store->getInt("coins"), 0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  sqlite3_exec(other, "INSERT INTO prefs VALUES('coins', 'int', 1200, NULL)", nullptr, nullptr,
               nullptr);
  EXPECT_EQ(store->getInt("coins"), 1200);
  store->setString("coins", "spent");
  sqlite3_stmt* read = nullptr;
  sqlite3_prepare_v2(other, "SELECT sval FROM prefs WHERE key = 'coins'", -1, &read, nullptr);
  ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)), "spent");
  // The statement must be finalized first, since sqlite3_close refuses to close a connection that
  // still has one.
  sqlite3_finalize(read);
  sqlite3_close(other);
}

// One file, one writer: a second store on the same file, in this process or another, gets
// memory and says the file is in use, until the first one closes.
TEST_F(PrefsTest, ASecondStoreOnTheSameFileIsRefused) {
  const auto file = dir / "one-writer.db";
  std::unique_ptr<Prefs> first = Prefs::open(file);
  first->setInt("coins", 700);
  clearLog();
  {
    std::unique_ptr<Prefs> second = Prefs::open(file);
    EXPECT_TRUE(second->inUse());
    EXPECT_FALSE(second->persistent());
    EXPECT_EQ(second->getInt("coins"), 0);
    second->setInt("coins", 1);  // memory only
    EXPECT_EQ(second->problem(), "it is in use by another running Stomp City");
    EXPECT_TRUE(logLines().empty());  // the caller says so, in its own words
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, which runs no destructors, so its inherited copy of the first
  // store is not closed and the remaining tests do not run twice. Status 0 means the file was
  // reported in use.
  if (child == 0) _exit(Prefs::open(file)->inUse() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  EXPECT_EQ(first->getInt("coins"), 700);
  // Closing the first store gives up the file, so the next open becomes its writer and finds 700,
  // not the refused store's 1.
  first.reset();
  std::unique_ptr<Prefs> after = Prefs::open(file);
  EXPECT_TRUE(after->persistent());
  EXPECT_EQ(after->getInt("coins"), 700);
}

// One add on one key, where the name serves as the key. The amount has 64 bits while the result
// must fit in 32.
struct AddCase {
  const char* name;
  const char* stored;  // SQL for the row before the add, or nullptr for an absent key
  std::int64_t amount;
  std::int32_t expected;
};

// Adds hold the 32-bit range whatever the file holds, and give the same answer whether they
// reach the file at once or wait for another program's lock.
TEST_F(PrefsTest, AddsSaturateInsteadOfWrapping) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // The stored number is brought into range before the amount is added: 1e300 becomes 2147483647,
  // and adding -1 gives 2147483646. Clamping just the sum would give 2147483647 instead. Text or
  // NULL in the integer column counts as 0, so adding 3 gives 3.
  const AddCase cases[] = {
      {"absent", nullptr, 1, 1},
      {"plain", "'int', 41, NULL", 1, 42},
      {"the session count at its limit", "'int', 2147483647, NULL", 1, kMax},
      {"the bottom", "'int', -2147483648, NULL", -1, kMin},
      {"a price off the wallet", "'int', 500, NULL", -1200, -700},
      {"a string counts as 0", "'string', NULL, 'true'", 5, 5},
      {"64 bits written by hand", "'int', 9000000000000000000, NULL", 1, kMax},
      {"a real written by hand", "'int', 1e300, NULL", -1, kMax - 1},
      {"text in the integer column", "'int', 'lots', NULL", 3, 3},
      {"a null integer", "'int', NULL, NULL", 3, 3},
      {"the largest amount", "'int', -5, NULL", std::numeric_limits<std::int64_t>::max(), kMax},
      {"the smallest amount", "'int', 5, NULL", std::numeric_limits<std::int64_t>::min(), kMin},
  };
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "waiting for a lock" : "written at once");
    const auto file = dir / (locked ? "locked.db" : "free.db");
    // Opening and closing a store creates the prefs table that the raw inserts below need.
    Prefs::open(file).reset();
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    for (const AddCase& c : cases) {
      if (!c.stored) continue;
      const std::string insert =
          std::string("INSERT INTO prefs VALUES('") + c.name + "', " + c.stored + ")";
      ASSERT_EQ(sqlite3_exec(other, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    std::unique_ptr<Prefs> store = Prefs::open(file);
    // BEGIN IMMEDIATE takes the write lock and holds it, so the store can still read the rows but
    // has to queue its changes.
    if (locked) sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const AddCase& c : cases) store->addInt(c.name, c.amount);
    // The keys all differ, so no two adds can share a waiting change and the count equals the
    // number of rows.
    EXPECT_EQ(store->waitingChanges(), locked ? std::size(cases) : 0u);
    for (const AddCase& c : cases) EXPECT_EQ(store->getInt(c.name), c.expected) << c.name;
    // Releases the lock before the store closes, so the waiting adds can still be written. In the
    // pass without a lock there is no transaction, and the error is ignored.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.reset();
    store = Prefs::open(file);
    for (const AddCase& c : cases) EXPECT_EQ(store->getInt(c.name), c.expected) << c.name;
  }
}

// Launches at once on one file: each is either the one writer or is told the file is in use,
// and every launch that ran is counted, none lost to a race.
TEST_F(PrefsTest, LaunchesAtOnceAreCountedOrRefusedNeverLost) {
  const auto file = dir / "busy.db";
  // This store is closed before the first fork, so the children inherit neither its connection nor
  // its hold on the file.
  Prefs::open(file)->setInt("sessioncount", 0);
  constexpr int kLaunches = 40;
  std::vector<pid_t> children;
  for (int i = 0; i < kLaunches; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::unique_ptr<Prefs> store = Prefs::open(file);
      // Tested before persistent(), because a refused store is not persistent either and would
      // otherwise exit with 1, which counts as neither outcome.
      if (store->inUse()) _exit(2);
      if (!store->persistent()) _exit(1);
      store->addInt("sessioncount", 1);
      usleep(2000);  // a launch keeps the file a while
      // The store is closed by hand, as _exit would skip its destructor.
      store.reset();
      _exit(0);
    }
    children.push_back(child);
  }
  int counted = 0;
  int refused = 0;
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    counted += WEXITSTATUS(status) == 0;
    refused += WEXITSTATUS(status) == 2;
  }
  // A child that exits with 1 adds to neither count, so the sum falls short of 40 and the test
  // fails.
  EXPECT_EQ(counted + refused, kLaunches);
  EXPECT_GE(counted, 1);
  // The file must agree with the children: if 3 exited with 0, the count went from 0 to 3.
  EXPECT_EQ(Prefs::open(file)->getInt("sessioncount"), counted);
}

TEST_F(PrefsTest, CurrentStoreDefaultsToMemoryAndCanBeReplaced) {
  // Starts from an empty memory store, whatever an earlier test left as the current one.
  setPrefs(nullptr);
  prefs().setInt("coins", 5);
  EXPECT_EQ(prefs().getInt("coins"), 5);
  EXPECT_FALSE(prefs().persistent());

  setPrefs(Prefs::open(dir / "current.db"));
  EXPECT_TRUE(prefs().persistent());
  EXPECT_FALSE(prefs().hasKey("coins"));

  // Going back to memory gives a new store, without the 5 coins set at the start.
  setPrefs(nullptr);
  EXPECT_FALSE(prefs().hasKey("coins"));
}

}  // namespace
}  // namespace eng
