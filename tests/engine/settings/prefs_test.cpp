#include "engine/settings/prefs.h"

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
  EXPECT_FALSE(store->hasKey("x"));
  EXPECT_FALSE(store->hasKey("nul"));  // the bytes after the NUL belong to the key
  EXPECT_EQ(store->all().size(), keys.size());
}

TEST_F(PrefsTest, AllListsEveryKeyInKeyOrderWithItsKind) {
  std::unique_ptr<Prefs> store = Prefs::inMemory();
  store->setString("dino1", "false");
  store->setInt("coins", 500);
  store->setInt("GameThemeB", 1);
  store->setString("coins", "oops");
  store->setInt("coins", 700);

  const std::vector<PrefsEntry> entries = store->all();
  ASSERT_EQ(entries.size(), 3u);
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

// Two connections on one file see each other's writes at once: nothing is held back in memory.
TEST_F(PrefsTest, EveryReadSeesTheFile) {
  const auto file = dir / "shared.db";
  std::unique_ptr<Prefs> first = Prefs::open(file);
  std::unique_ptr<Prefs> second = Prefs::open(file);
  EXPECT_EQ(first->getInt("coins"), 0);
  second->setInt("coins", 1200);
  EXPECT_EQ(first->getInt("coins"), 1200);
  first->setString("coins", "spent");
  EXPECT_EQ(second->getInt("coins"), 0);
  EXPECT_EQ(second->getString("coins"), "spent");
}

TEST_F(PrefsTest, CurrentStoreDefaultsToMemoryAndCanBeReplaced) {
  setPrefs(nullptr);
  prefs().setInt("coins", 5);
  EXPECT_EQ(prefs().getInt("coins"), 5);
  EXPECT_FALSE(prefs().persistent());

  setPrefs(Prefs::open(dir / "current.db"));
  EXPECT_TRUE(prefs().persistent());
  EXPECT_FALSE(prefs().hasKey("coins"));

  setPrefs(nullptr);
  EXPECT_FALSE(prefs().hasKey("coins"));
}

}  // namespace
}  // namespace eng
