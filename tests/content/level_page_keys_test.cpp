// The keyboard on a level's pages, as a desktop player presses it through the first minutes of
// a level (one level load, as each costs much under the sanitizers): Escape leaves the help
// page and the briefing alone, pauses a running level and resumes it, and closes the map; Enter
// goes on from the help page and the briefing into play and does nothing in play.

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

  void press(eng::Key key) {
    auto* input = eng::systemOf<eng::InputSystem>(*world);
    input->injectKey(key, true);
    content::test::runFrames(*world, 2);
    input->injectKey(key, false);
    content::test::runFrames(*world, 2);
  }
  bool shown(const char* name) const {
    const eng::GameObject* page = eng::find(*world, name);  // the active ones only
    return page && page->activeInHierarchy();
  }
  float timeScale() const { return eng::timeOf(*world).scale(); }

  eng::WorldHandle world;
};

TEST_F(LevelPageKeys, EscapeAndEnterDoWhatThePagesButtonsDo) {
  world = content::test::loadCityLevel(0, 1);  // the first level of a run opens on help
  content::test::runFrames(*world, 90);
  ASSERT_TRUE(shown("HelpPage"));
  press(eng::Key::Escape);
  EXPECT_TRUE(shown("HelpPage")) << "Escape over the help page";
  EXPECT_FALSE(shown("PausePage"));

  press(eng::Key::Enter);
  EXPECT_FALSE(shown("HelpPage"));
  EXPECT_TRUE(shown("MissionPage"));
  content::test::runFrames(*world, 60);  // the briefing's entrance
  press(eng::Key::Escape);
  EXPECT_TRUE(shown("MissionPage")) << "Escape over the briefing";
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 1);

  press(eng::Key::Enter);
  EXPECT_FALSE(shown("MissionPage"));
  EXPECT_TRUE(PlayArea::mYScript->Is_GameStarted);
  press(eng::Key::Enter);
  EXPECT_FALSE(shown("PausePage")) << "Enter in play";
  EXPECT_EQ(timeScale(), 1);

  press(eng::Key::Escape);
  EXPECT_TRUE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 0);
  press(eng::Key::Escape);
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 1);

  ASSERT_TRUE(eng::ui::clickButton(*world, "miniMap_btn"));
  content::test::runFrames(*world, 2);
  ASSERT_TRUE(shown("LegendMap"));
  press(eng::Key::Escape);
  EXPECT_FALSE(shown("LegendMap"));
  EXPECT_FALSE(shown("PausePage"));
  EXPECT_EQ(timeScale(), 1);
}

}  // namespace
