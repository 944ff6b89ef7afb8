// A batch of writes lands whole or not at all: a purchase stores the wallet and the ownership
// together, so a failure between the two can neither lose coins nor give a dinosaur away.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/settings/prefs.h"
#include "engine/settings/temp_dir.h"

namespace eng {
namespace {

class PrefsBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    clearLog();
  }
  test::TempDir dir;
};

TEST_F(PrefsBatch, EveryWriteOfABatchIsStoredAndSurvivesReopen) {
  const auto file = dir / "progress.db";
  {
    std::unique_ptr<Prefs> store = Prefs::open(file);
    store->setInt("coins", 5000);
    store->setString("dino3", "false");
    const PrefsWrite purchase[] = {{"dino3", std::string("true")}, {"coins", 1000}};
    ASSERT_TRUE(store->setAll(purchase));
    EXPECT_EQ(store->getInt("coins"), 1000);
  }
  std::unique_ptr<Prefs> reopened = Prefs::open(file);
  EXPECT_EQ(reopened->getInt("coins"), 1000);
  EXPECT_EQ(reopened->getString("dino3"), "true");
}

// A batch the file cannot take at once waits whole: reads see all of it, the file none of it,
// until it lands in one transaction.
TEST_F(PrefsBatch, ABatchWaitingForTheFileLandsWhole) {
  const auto file = dir / "progress.db";
  std::unique_ptr<Prefs> store = Prefs::open(file);
  store->setInt("coins", 5000);
  store->setString("dino3", "false");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  const PrefsWrite purchase[] = {{"dino3", std::string("true")}, {"coins", 1000}};
  EXPECT_TRUE(store->setAll(purchase));
  EXPECT_EQ(store->getString("dino3"), "true");
  EXPECT_EQ(store->getInt("coins"), 1000);
  EXPECT_EQ(store->waitingChanges(), 1u);

  // What the file holds: the other program's view, read inside its own transaction.
  const auto stored = [other](const char* sql) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(other, sql, -1, &select, nullptr);
    std::string text = sqlite3_step(select) == SQLITE_ROW
                           ? reinterpret_cast<const char*>(sqlite3_column_text(select, 0))
                           : "";
    sqlite3_finalize(select);
    return text;
  };
  EXPECT_EQ(stored("SELECT sval FROM prefs WHERE key = 'dino3'"), "false");
  EXPECT_EQ(stored("SELECT ival FROM prefs WHERE key = 'coins'"), "5000");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);

  ASSERT_TRUE(store->flush(std::chrono::seconds(10)));
  EXPECT_EQ(stored("SELECT sval FROM prefs WHERE key = 'dino3'"), "true");
  EXPECT_EQ(stored("SELECT ival FROM prefs WHERE key = 'coins'"), "1000");
  sqlite3_close(other);
}

TEST_F(PrefsBatch, AMemoryStoreTakesBatchesToo) {
  std::unique_ptr<Prefs> store = Prefs::inMemory();
  const PrefsWrite writes[] = {{"a", 1}, {"b", std::string("x")}, {"a", 2}};
  ASSERT_TRUE(store->setAll(writes));
  EXPECT_EQ(store->getInt("a"), 2);  // later writes of a key win, as single writes do
  EXPECT_EQ(store->getString("b"), "x");
  EXPECT_TRUE(store->setAll({}));
}

}  // namespace
}  // namespace eng
