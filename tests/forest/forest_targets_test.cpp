// The forest target table: what AssignTask sets for each of the ten levels, and nothing for any
// other level number.

#include <gtest/gtest.h>

#include <array>

#include "engine/core/log.h"
#include "forest_scene.h"

namespace forest::test {
namespace {

// One row of expected values. The required counts are indexed by the numeric value of Kind, and
// the total is their sum: level 5 has 5 + 2 + 2 + 2 + 3 = 14.
struct LevelCase {
  int level;
  int seconds;
  // Stag, zebra, tree, sheep, parasaurolophus, ankylosaurus, stegosaurus, apatosaurus, bear, cow.
  std::array<int, kKindCount> required;
  int total;
};

constexpr LevelCase kLevels[] = {
    {1, 100, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3},  {2, 200, {3, 3, 0, 0, 0, 0, 0, 0, 0, 0}, 6},
    {3, 240, {5, 2, 2, 0, 0, 0, 0, 0, 0, 0}, 9},  {4, 240, {5, 2, 2, 2, 0, 0, 0, 0, 0, 0}, 11},
    {5, 300, {5, 2, 2, 2, 3, 0, 0, 0, 0, 0}, 14}, {6, 180, {0, 0, 0, 0, 0, 5, 0, 0, 0, 0}, 5},
    {7, 180, {0, 0, 0, 0, 0, 5, 5, 0, 0, 0}, 10}, {8, 180, {0, 0, 0, 0, 0, 5, 5, 2, 0, 0}, 12},
    {9, 240, {0, 0, 0, 0, 0, 5, 5, 2, 2, 0}, 14}, {10, 300, {0, 0, 0, 0, 0, 5, 5, 2, 0, 5}, 17},
};

class ForestTargets : public ForestScene {};

TEST_F(ForestTargets, EachLevelGetsItsTimeCountsAndTotal) {
  for (const LevelCase& c : kLevels) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // Every row needs a fresh world and an empty log, or the line logged for level 5 would still
    // be found at level 6. The framework has already called SetUp once, so the teardown comes
    // first.
    TearDown();
    SetUp();
    buildLevel(c.level);
    EXPECT_EQ(task->LevelTime, c.seconds);
    EXPECT_FLOAT_EQ(timer->mf_LevelCompleteTimer, static_cast<float>(c.seconds));
    for (const Kind kind : kKinds) {
      EXPECT_EQ(task->required(kind), c.required[static_cast<std::size_t>(kind)]) << kindName(kind);
    }
    EXPECT_EQ(task->TargetCount, c.total);
    EXPECT_EQ(task->TargetCountDone, 0);
    // Comparing two booleans checks both ways: the line must be there for level 5 and absent for
    // the other nine.
    EXPECT_EQ(eng::logContains("This is 5th Mission"), c.level == 5);
  }
}

TEST_F(ForestTargets, ALevelOutsideOneToTenSetsNothing) {
  for (const int level : {0, 11, -3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    TearDown();
    SetUp();
    buildLevel(level);
    EXPECT_EQ(task->LevelTime, 0);
    // With no table row to apply, the timer keeps its own 180 seconds while LevelTime stays 0.
    EXPECT_FLOAT_EQ(timer->mf_LevelCompleteTimer, 180);
    for (const Kind kind : kKinds) EXPECT_EQ(task->required(kind), 0) << kindName(kind);
    EXPECT_EQ(task->TargetCount, 0);
    EXPECT_FALSE(eng::logContains("This is 5th Mission"));
  }
}

}  // namespace
}  // namespace forest::test
