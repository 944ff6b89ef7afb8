// The keyboard on a level's pages, as a desktop player presses it: Escape pauses a running
// level and resumes it, closes the map and leaves the briefing alone; Enter goes on from the help
// page and the briefing into play.

#include <gtest/gtest.h>

#include "city_level.h"
#include "engine/input/input_system.h"
#include "engine/input/key.h"
#include "engine/ui/ui_queries.h"
#include "level/play_area.h"

namespace {

class LevelPageKeys : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content::test::quietCityRuns(); }

  void SetUp() override { open(2); }

  void open(int level) {
    world = content::test::loadCityLevel(0, level);
    content::test::runFrames(*world, 90);
  }
  void press(eng::Key key) {
    auto* input = world->system<eng::InputSystem>();
    input->injectKey(key, true);
    content::test::runFrames(*world, 2);
    input->injectKey(key, false);
    content::test::runFrames(*world, 2);
  }
  void pressEscape() { press(eng::Key::Escape); }
  bool shown(const char* name) const {
    const eng::GameObject* page = world->find(name);  // the active ones only
    return page && page->activeInHierarchy();
  }
  float timeScale() const { return world->time().scale(); }

  std::unique_ptr<eng::World> world;
};

TEST_F(LevelPageKeys, PausesAndResumesARunningLevel) {
  content::test::closeBriefing(*world);
  content::test::runFrames(*world, 10);
  pressEscape();
  EXPECT_TRUE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 0);
  pressEscape();
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(LevelPageKeys, ClosesTheMapAndLeavesTheBriefingUp) {
  pressEscape();
  EXPECT_TRUE(shown("MissionPage"));
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 1);

  content::test::closeBriefing(*world);
  content::test::runFrames(*world, 10);
  ASSERT_TRUE(eng::ui::clickButton(*world, "miniMap_btn"));
  content::test::runFrames(*world, 2);
  ASSERT_TRUE(shown("LegendMap"));
  pressEscape();
  EXPECT_FALSE(shown("LegendMap"));
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(LevelPageKeys, EnterGoesOnFromTheHelpPageAndTheBriefingIntoPlay) {
  open(1);  // the first level of a run opens on the help page
  ASSERT_TRUE(shown("HelpPage"));
  press(eng::Key::Enter);
  EXPECT_FALSE(shown("HelpPage"));
  EXPECT_TRUE(shown("MissionPage"));
  content::test::runFrames(*world, 60);  // the briefing's entrance
  press(eng::Key::Enter);
  EXPECT_FALSE(shown("MissionPage"));
  EXPECT_TRUE(PlayArea::mYScript->Is_GameStarted);
  press(eng::Key::Enter);  // in play it does nothing
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 1);
}

}  // namespace
