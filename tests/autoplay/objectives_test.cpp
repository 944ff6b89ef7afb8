// The pilot knows the mission only from the HUD's rows: every wording a row takes on the way
// from the briefing to "Task Completed" must read as the right kind and count.

#include <gtest/gtest.h>

#include "autoplay/objectives.h"

namespace autoplay {
namespace {

struct CityRow {
  const char* text;
  Kind kind;
  int done;
  int needed;
  bool complete;
};

TEST(MissionRows, CityRowsReadAsKindDoneAndNeeded) {
  const CityRow rows[] = {
      {"Kill 4 Soldiers", Kind::Soldier, 0, 4, false},
      {"Kill 4 Soldiers: 1/4", Kind::Soldier, 1, 4, false},
      {"Kill 14 Soldiers: 13/14", Kind::Soldier, 13, 14, false},
      {"Blow up 2 Military Tankers: 2/2", Kind::Tanker, 2, 2, true},
      // No number in the words: one of them.
      {"Blow up the Military Tanker", Kind::Tanker, 0, 1, false},
      {"Smash the Wall Statue", Kind::Statue, 0, 1, false},
      {"Shoot down the Helicopter", Kind::Gunship, 0, 1, false},
      {"  Topple the Statue\n", Kind::Statue, 0, 1, false},
  };
  for (const CityRow& row : rows) {
    SCOPED_TRACE(row.text);
    const std::optional<Objective> read = readCityRow(row.text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, row.kind);
    EXPECT_EQ(read->done, row.done);
    EXPECT_EQ(read->needed, row.needed);
    EXPECT_EQ(read->complete, row.complete);
    EXPECT_EQ(read->left(), row.complete ? 0 : row.needed - row.done);
  }
  EXPECT_FALSE(readCityRow(""));
  EXPECT_FALSE(readCityRow("  \n"));
}

TEST(MissionRows, ForestRowsReadTheirKindByName) {
  const struct {
    const char* text;
    const char* what;
    Kind kind;
    int done;
    int needed;
  } rows[] = {
      {"Stags  0 / 3", "Stags", Kind::Animal, 0, 3},
      {"Trees  12 / 20", "Trees", Kind::Tree, 12, 20},
      {"Parasaurolophus  2 / 2", "Parasaurolophus", Kind::Animal, 2, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const std::optional<Objective> read = readForestRow(row.text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->what, row.what);
    EXPECT_EQ(read->kind, row.kind);
    EXPECT_EQ(read->done, row.done);
    EXPECT_EQ(read->needed, row.needed);
    EXPECT_EQ(read->complete, row.done >= row.needed);
  }
  for (const char* junk : {"", "Target", "Stags", "12 / x"}) {
    EXPECT_FALSE(readForestRow(junk)) << junk;
  }
}

}  // namespace
}  // namespace autoplay
