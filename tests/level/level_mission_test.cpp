// The mission of every city level: targets, time limit, briefing, HUD rows and the counting of
// kills against the required counts.

#include <gtest/gtest.h>

#include <vector>

#include "dino/dino_collider.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/ui/image.h"
#include "level/city_task_script.h"
#include "level/game_play_script.h"
#include "level/game_timer_handler.h"
#include "level/level_missionpage.h"
#include "level_fixture.h"
#include "menu/menu_script.h"

namespace {

using Icon = level::MissionIcon;

// What one level must assign and display; the expected values are written out here rather than
// read from the code under test.
struct LevelCase {
  int level;
  int time;
  const char* clock;  // as the briefing states it
  int statue, soldier, tanker, boat;
  // The total shown on the HUD, kept apart because it is not always the sum of the counts: level 5
  // has 8 + 2 + 1 = 11, but level 2 asks for 1 + 2 = 3 and shows 4.
  int targetCount;
  std::vector<Icon> icons;  // HUD row order
};

// One row for each level from 1 to 15. Boats appear under the Helicopter icon, and a statue under
// Wall, Statue1 or Statue2 depending on the level.
const std::vector<LevelCase> kLevels = {
    {1, 60, "01 : 00", 1, 0, 1, 0, 4, {Icon::Wall, Icon::Tanker}},
    {2, 300, "05 : 00", 0, 1, 2, 0, 4, {Icon::Soldier, Icon::Tanker}},
    {3, 300, "05 : 00", 0, 4, 2, 0, 9, {Icon::Soldier, Icon::Tanker}},
    {4, 300, "05 : 00", 0, 8, 3, 0, 11, {Icon::Soldier, Icon::Tanker}},
    {5, 300, "05 : 00", 0, 8, 2, 1, 11, {Icon::Helicopter, Icon::Soldier, Icon::Tanker}},
    {6, 300, "05 : 00", 0, 14, 4, 0, 21, {Icon::Soldier, Icon::Tanker}},
    {7, 300, "05 : 00", 1, 7, 4, 0, 12, {Icon::Statue1, Icon::Soldier, Icon::Tanker}},
    {8, 300, "05 : 00", 0, 10, 4, 0, 14, {Icon::Soldier, Icon::Tanker}},
    {9, 300, "05 : 00", 0, 21, 4, 0, 25, {Icon::Soldier, Icon::Tanker}},
    {10, 300, "05 : 00", 1, 15, 2, 0, 19, {Icon::Statue2, Icon::Soldier, Icon::Tanker}},
    {11, 300, "05 : 00", 0, 17, 4, 2, 23, {Icon::Helicopter, Icon::Soldier, Icon::Tanker}},
    {12, 360, "06 : 00", 0, 27, 4, 1, 32, {Icon::Helicopter, Icon::Soldier, Icon::Tanker}},
    {13, 300, "05 : 00", 0, 24, 4, 2, 32, {Icon::Helicopter, Icon::Soldier, Icon::Tanker}},
    {14, 300, "05 : 00", 0, 21, 4, 0, 25, {Icon::Soldier, Icon::Tanker}},
    {15, 300, "05 : 00", 1, 15, 2, 0, 19, {Icon::Statue2, Icon::Soldier, Icon::Tanker}},
};

// Each table row becomes a test of its own, with a fresh world from the fixture's SetUp.
class LevelMission : public LevelFixture, public ::testing::WithParamInterface<LevelCase> {};

// The HUD row a kind's tick object is bound to, or -1.
int boundRow(const eng::Ref<eng::GameObject>& tick) {
  const auto& rows = GamePlayScript::mee->MissionsObj_ui;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Empty row references are skipped, and an unset tick equals no row's address, so a kind the
    // level does not use ends at -1.
    if (rows[i].get() && tick.get() == &rows[i]->gameObject()) return static_cast<int>(i);
  }
  return -1;
}

TEST_P(LevelMission, AssignsTheTableRowAndFillsTheBriefingAndTheHud) {
  const LevelCase& c = GetParam();
  startLevel(c.level);
  const CityTaskScript& task = tasks();
  EXPECT_EQ(task.CurrentLevel, c.level);
  EXPECT_EQ(task.LevelTime, c.time);
  EXPECT_FLOAT_EQ(timer().mf_LevelCompleteTimer, static_cast<float>(c.time));
  EXPECT_EQ(task.Count_Statue, c.statue);
  EXPECT_EQ(task.Count_Soldier, c.soldier);
  EXPECT_EQ(task.Count_Tanker, c.tanker);
  EXPECT_EQ(task.Count_Boats, c.boat);
  // Kinds that no level in the table asks for.
  EXPECT_EQ(task.Count_damage + task.Count_People + task.Count_Vehicles, 0);
  EXPECT_EQ(task.TargetCount, c.targetCount);
  EXPECT_EQ(text("Text_TargetCount"), "Target   \n0 / " + std::to_string(c.targetCount));
  EXPECT_EQ(text("MissionTime_txt"),
            std::string("Complete the Targets with in  <color=#FF0000FF> ") + c.clock +
                "</color> minutes");

  // Each kind is bound to the row of its icon, in the table's order.
  LevelMissionpage& page = *LevelMissionpage::mee;
  // ASSERT, because the loop below indexes the sprites by icon row.
  ASSERT_EQ(page.MyLevelMissionSprite.size(), c.icons.size());
  for (std::size_t row = 0; row < c.icons.size(); ++row) {
    EXPECT_EQ(page.MyLevelMissionSprite[row], page.iconSprite(c.icons[row])) << "row " << row;
  }
  // The row an icon is expected in, or -1 when the level does not show it.
  const auto rowOf = [&](Icon icon) {
    for (std::size_t row = 0; row < c.icons.size(); ++row) {
      if (c.icons[row] == icon) return static_cast<int>(row);
    }
    return -1;
  };
  // A statue has no single icon to look up, so its row is counted from the end: it sits just
  // before the tanker row, or before the soldier and tanker rows. Level 1 gives 2 - 2 = 0 and
  // level 7 gives 3 - 3 = 0.
  const int statueRow = c.statue ? static_cast<int>(c.icons.size()) - (c.soldier ? 3 : 2) : -1;
  EXPECT_EQ(boundRow(task.TickObj_Statue), statueRow);
  EXPECT_EQ(boundRow(task.TickObj_Soldier), rowOf(Icon::Soldier));
  EXPECT_EQ(boundRow(task.TickObj_Tanker), rowOf(Icon::Tanker));
  EXPECT_EQ(boundRow(task.TickObj_Boat), rowOf(Icon::Helicopter));

  // The mission lines: one per icon, the rest empty; unused rows go, on the briefing at once
  // and on the HUD one second later.
  EXPECT_EQ(page.TotalTasksInlevels, static_cast<int>(c.icons.size()));
  // 66 frames, just past the one-second delay after which the unused HUD rows are removed.
  runSeconds(1.1f);
  for (std::size_t row = 0; row < 4; ++row) {
    const bool used = row < c.icons.size();
    EXPECT_EQ(MenuScript::TaskTextt[row].empty(), !used) << "row " << row;
    // The lookup ignores objects being destroyed, so a removed row reads as null.
    EXPECT_EQ(object("BriefRow" + std::to_string(row)) != nullptr, used) << "row " << row;
    eng::GameObject* hudRow = object("MissionRow" + std::to_string(row));
    // ASSERT, so that a missing row stops the test before its image is read.
    ASSERT_EQ(hudRow != nullptr, used) << "row " << row;
    if (used) {
      EXPECT_EQ(hudRow->getComponent<eng::ui::Image>()->sprite(), page.MyLevelMissionSprite[row]);
    }
  }
}

// The generator names each case after its level, such as "Level7", so a single level can be picked
// with a test filter.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelMission, ::testing::ValuesIn(kLevels),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

using LevelCounting = LevelFixture;

// Level 2 has no street lights of its own, so the test adds that requirement by hand and borrows
// the first HUD row for its tick.
TEST_F(LevelCounting, KillsBeyondTheRequiredCountAddNothingToTheHudTotal) {
  startLevel(2);
  beginPlay();
  runSeconds(1.1f);  // the HUD rows hold their lines
  // Three street lights in a level that asks for two of them on the first row.
  CityTaskScript& task = tasks();
  task.Count_StreetLight = 2;
  task.TickObj_StreetLight = GamePlayScript::mee->MissionsObj_ui[0]->gameObject();
  for (int i = 0; i < 3; ++i) {
    eng::GameObject& light = eng::createObject(*world_, "Light" + std::to_string(i));
    light.setTag("StreetLight");
    // Hands the light straight to the collision check, so no physics contact is needed.
    DinoCollider::myScript->CollionChecker(light);
    // The total goes 1, 2, 2: the third light is past the required two.
    EXPECT_EQ(task.TargetCountDone, std::min(i + 1, 2)) << "light " << i;
  }
  // The kind's own counter keeps rising past the requirement; only the HUD total is capped.
  EXPECT_EQ(DinoCollider::myScript->Count_Streetlight, 3);
  EXPECT_EQ(text("RowText"), "Task Completed");
  // The soldier and tankers are still due: the level is not complete.
  EXPECT_FALSE(DinoCollider::Is_LeveComplete);
}

// Completion is decided by the kills of each kind, while the countdown is stopped by the HUD
// total. Level 2 separates the two: its kinds need three kills, but its total is four.
TEST_F(LevelCounting, LevelTwoCompletesWhileTheHudTotalStaysShort) {
  startLevel(2);
  beginPlay();
  // Exactly the required kills, one soldier and two tankers, written directly to the counters; the
  // total is set to the matching 3.
  DinoCollider::Count_Soldier = 1;
  DinoCollider::Count_Tanker = 2;
  tasks().TargetCountDone = 3;
  DinoCollider::myScript->TargetCheck();
  EXPECT_TRUE(DinoCollider::Is_LeveComplete);
  EXPECT_EQ(text("Text_TargetCount"), "Target   \n3 / 4");
  // The timer picks up the completion in its next update, so a frame has to pass before its flags
  // are read.
  runFrames(1);
  EXPECT_TRUE(timer().Is_Temp1);
  EXPECT_FALSE(timer().tempLevelComplete);  // 3 / 4: the countdown goes on
  const float left = timer().mf_LevelCompleteTimer;
  // 126 frames, enough for the completion page to appear. The clock must lose more than two
  // seconds meanwhile, which shows that it kept running.
  runSeconds(2.1f);
  EXPECT_TRUE(shown("LevelCompletePage"));
  EXPECT_LT(timer().mf_LevelCompleteTimer, left - 2);
}

// The reverse of the test above: the total is full while no kill has been counted.
TEST_F(LevelCounting, ReachingTheHudTotalStopsTheCountdown) {
  startLevel(1);
  beginPlay();
  tasks().TargetCountDone = tasks().TargetCount;
  runFrames(1);
  EXPECT_TRUE(timer().tempLevelComplete);
  const float left = timer().mf_LevelCompleteTimer;
  // Sixty frames pass without the clock moving.
  runSeconds(1);
  EXPECT_FLOAT_EQ(timer().mf_LevelCompleteTimer, left);
  EXPECT_FALSE(timer().Is_Temp1);  // completion still waits for the completion test
}

}  // namespace
