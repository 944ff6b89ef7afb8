// A batch of writes lands whole or not at all: a purchase stores the wallet and the ownership
// together, so a failure between the two can neither lose coins nor give a dinosaur away.

#include <gtest/gtest.h>

#include <sqlite3.h>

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

// A write that the database refuses in the middle of the batch undoes the writes before it.
TEST_F(PrefsBatch, AFailedWriteLeavesEveryKeyAsItWas) {
  const auto file = dir / "progress.db";
  {
    std::unique_ptr<Prefs> store = Prefs::open(file);
    store->setInt("coins", 5000);
    store->setString("dino3", "false");
  }
  {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'coins' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
  }
  std::unique_ptr<Prefs> store = Prefs::open(file);
  ASSERT_TRUE(store->persistent()) << store->problem();
  const PrefsWrite purchase[] = {{"dino3", std::string("true")}, {"coins", 1000}};
  EXPECT_FALSE(store->setAll(purchase));
  EXPECT_EQ(store->getString("dino3"), "false");
  EXPECT_EQ(store->getInt("coins"), 5000);
  EXPECT_TRUE(logContains("cannot store 'coins'"));

  // The store is usable afterwards: the transaction did not stay open.
  store->setString("dino4", "true");
  std::unique_ptr<Prefs> reopened = Prefs::open(file);
  EXPECT_EQ(reopened->getString("dino4"), "true");
  EXPECT_EQ(reopened->getString("dino3"), "false");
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
