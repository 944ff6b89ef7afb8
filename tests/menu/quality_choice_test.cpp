// The graphics choice of the settings page: the button steps through automatic, high and low,
// the choice is stored and holds when the menu opens again, and automatic keeps to what the
// first frames of a level have shown.

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/quality_probe.h"
#include "engine/scene/scene_render_system.h"
#include "engine/settings/current_prefs.h"
#include "menu/menu_fixture.h"
#include "menu/menu_script.h"
#include "menu/quality_choice.h"

namespace {

class QualityChoiceTest : public MenuFixture {
 protected:
  eng::SceneRenderSystem& render() { return eng::SceneRenderSystem::of(*world_); }
  void openSettings() {
    runSeconds(kSettle);
    press("set_btn");
    ASSERT_TRUE(shown("QualityLabel"));
  }
};

TEST_F(QualityChoiceTest, TheButtonStepsThroughTheChoicesAndStoresThem) {
  openMenu();
  openSettings();
  EXPECT_EQ(text("QualityLabel"), "Graphics: auto (high)");
  EXPECT_TRUE(render().autoQuality());
  struct Step {
    const char* label;
    int stored;
    int quality;
    bool automatic;
  };
  const Step steps[] = {{"Graphics: high", 1, 1, false},
                        {"Graphics: low", 0, 0, false},
                        {"Graphics: auto (high)", -1, 1, true}};
  for (const Step& s : steps) {
    press("QualityBtn");
    EXPECT_EQ(text("QualityLabel"), s.label);
    EXPECT_EQ(eng::prefs().getInt(QualityChoice::Key), s.stored) << s.label;
    EXPECT_EQ(render().quality(), s.quality) << s.label;
    EXPECT_EQ(render().autoQuality(), s.automatic) << s.label;
  }
}

// The menu's own pick goes by the graphics memory; a stored choice overrides it.
TEST_F(QualityChoiceTest, TheStoredChoiceHoldsWhenTheMenuOpens) {
  struct Case {
    std::optional<int> stored;
    int megabytes;
    int quality;
    const char* label;
  };
  const Case cases[] = {{std::nullopt, 1024, 1, "Graphics: auto (high)"},
                        {std::nullopt, 128, 0, "Graphics: auto (low)"},
                        {0, 1024, 0, "Graphics: low"},
                        {1, 128, 1, "Graphics: high"},
                        {7, 128, 0, "Graphics: auto (low)"}};  // an unknown value: automatic
  for (const Case& c : cases) {
    eng::setPrefs(nullptr);
    if (c.stored) eng::prefs().setInt(QualityChoice::Key, *c.stored);
    openMenu();
    render().setGraphicsMemoryMegabytes(c.megabytes);
    menu().onFirstFrame();
    EXPECT_EQ(render().quality(), c.quality) << c.label << ", " << c.megabytes << " MB";
    openSettings();
    EXPECT_EQ(text("QualityLabel"), c.label) << c.megabytes << " MB";
  }
}

// Once a level's first frames were too slow, automatic stays low for the run, also back in the
// menu; the player can still choose high.
TEST_F(QualityChoiceTest, AutomaticKeepsTheStepDownForTheRun) {
  openMenu();
  ASSERT_EQ(render().quality(), 1);
  for (int i = 0; i < eng::QualityProbe::kSkippedFrames + eng::QualityProbe::kMeasuredFrames; ++i) {
    render().reportFrameCost(0.05f);
  }
  ASSERT_EQ(render().quality(), 0);
  menu().onFirstFrame();  // the menu again, after the level
  EXPECT_EQ(render().quality(), 0);
  openSettings();
  EXPECT_EQ(text("QualityLabel"), "Graphics: auto (low)");
  press("QualityBtn");
  EXPECT_EQ(render().quality(), 1);
  press("QualityBtn");
  press("QualityBtn");
  EXPECT_EQ(text("QualityLabel"), "Graphics: auto (low)");
  EXPECT_EQ(render().quality(), 0);
}

}  // namespace
