// Escape in a level, as a desktop player presses it: it pauses a running level and resumes it,
// closes the map, and leaves the briefing alone.

#include <gtest/gtest.h>

#include "city_level.h"
#include "engine/input/input_system.h"
#include "engine/input/key.h"
#include "engine/ui/ui_queries.h"

namespace {

// Loads level 2 afresh for each test and plays it for 90 frames, which leaves the briefing open.
// The tests then drive Escape through the input system and judge the result by which pages are
// active and by the world's time scale.
class EscapeKey : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content::test::quietCityRuns(); }

  void SetUp() override {
    world = content::test::loadCityLevel(0, 2);
    content::test::runFrames(*world, 90);
  }

  // Holds the key for two frames and releases it for two, so a second call arrives as a new press
  // rather than a continued hold.
  void pressEscape() {
    auto* input = world->system<eng::InputSystem>();
    input->injectKey(eng::Key::Escape, true);
    content::test::runFrames(*world, 2);
    input->injectKey(eng::Key::Escape, false);
    content::test::runFrames(*world, 2);
  }
  // An unknown name also reads as hidden, so a page expected hidden needs a check elsewhere that
  // it can show.
  bool shown(const char* name) const {
    const eng::GameObject* page = world->find(name);  // the active ones only
    return page && page->activeInHierarchy();
  }
  float timeScale() const { return world->time().scale(); }

  std::unique_ptr<eng::World> world;
};

TEST_F(EscapeKey, PausesAndResumesARunningLevel) {
  content::test::closeBriefing(*world);
  content::test::runFrames(*world, 10);
  pressEscape();
  EXPECT_TRUE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 0);
  pressEscape();
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(EscapeKey, ClosesTheMapAndLeavesTheBriefingUp) {
  pressEscape();
  EXPECT_TRUE(shown("MissionPage"));
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 1);

  content::test::closeBriefing(*world);
  content::test::runFrames(*world, 10);
  ASSERT_TRUE(eng::ui::clickButton(*world, "miniMap_btn"));
  content::test::runFrames(*world, 2);
  // Without this, the hidden check after Escape would pass even if the map had never opened.
  ASSERT_TRUE(shown("LegendMap"));
  pressEscape();
  EXPECT_FALSE(shown("LegendMap"));
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 1);
}

}  // namespace
