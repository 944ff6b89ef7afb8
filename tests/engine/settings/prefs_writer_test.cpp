// Another program holds the progress file's write lock: changes wait on the writer thread in
// order, reads already see them, and they reach the file once the lock is gone.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/settings/prefs.h"
#include "engine/settings/temp_dir.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

struct Blocker {
  explicit Blocker(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_busy_timeout(db, 2000);
  }
  ~Blocker() { sqlite3_close(db); }
  bool lock() {
    return sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  void unlock() { sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr); }
  std::string value(const std::string& key) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT coalesce(ival, sval) FROM prefs WHERE key = ?1", -1, &select,
                       nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string text = "absent";
    if (sqlite3_step(select) == SQLITE_ROW) {
      text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    }
    sqlite3_finalize(select);
    return text;
  }
  sqlite3* db = nullptr;
};

class PrefsWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    clearLog();
  }
  test::TempDir dir;
};

TEST_F(PrefsWriterTest, ChangesWaitForALockedFileAndLandInOrder) {
  const auto file = dir / "locked.db";
  std::unique_ptr<Prefs> store = Prefs::open(file);
  store->setInt("coins", 100);
  store->setString("dino3", "false");
  Blocker other(file);
  ASSERT_TRUE(other.lock());

  // None of these can reach the file; none waits for the lock to go.
  store->addInt("coins", 250);
  store->apply(PrefsChange().setString("dino3", "true").addInt("coins", -300));
  for (int score = 1; score <= 500; ++score) store->setInt("LevelScoreF", score);
  store->addInt("sessioncount", 1);
  EXPECT_GE(store->waitingChanges(), 4u);
  EXPECT_LE(store->waitingChanges(), 5u);  // the score updates share one waiting change

  // Reads see the waiting changes; the file does not have them yet.
  EXPECT_EQ(store->getInt("coins"), 50);
  EXPECT_EQ(store->getString("dino3"), "true");
  EXPECT_EQ(store->getInt("LevelScoreF"), 500);
  EXPECT_TRUE(store->hasKey("sessioncount"));
  EXPECT_EQ(store->all().size(), 4u);
  EXPECT_EQ(other.value("coins"), "100");
  EXPECT_EQ(logLines().size(), 1u);
  EXPECT_TRUE(logContains("cannot take changes now"));
  EXPECT_EQ(store->savingProblem(), "");  // nothing is lost while the game runs

  other.unlock();
  ASSERT_TRUE(store->flush(10s));
  EXPECT_EQ(store->waitingChanges(), 0u);
  EXPECT_EQ(other.value("coins"), "50");
  EXPECT_EQ(other.value("dino3"), "true");
  EXPECT_EQ(other.value("LevelScoreF"), "500");
  EXPECT_EQ(other.value("sessioncount"), "1");

  // Once the file takes changes again they are written at once.
  store->setInt("coins", 75);
  EXPECT_EQ(store->waitingChanges(), 0u);
  EXPECT_EQ(other.value("coins"), "75");
}

TEST_F(PrefsWriterTest, ChangesStillWaitingAtCloseAreWrittenWhenTheLockGoesSoon) {
  const auto file = dir / "close.db";
  Blocker other(file);
  {
    std::unique_ptr<Prefs> store = Prefs::open(file);
    store->setInt("coins", 1);
    ASSERT_TRUE(other.lock());
    store->setInt("coins", 2);
    other.unlock();
  }
  EXPECT_EQ(other.value("coins"), "2");
}

}  // namespace
}  // namespace eng
