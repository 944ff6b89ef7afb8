// The HUD mission panel of every level, as the level leaves it once its mission lines are in: it
// holds only the rows in use, stays off the middle of the screen and the ad banner's strip, and
// folded shows only its tab, which stays where it was.

#include <gtest/gtest.h>

#include <string>

#include "city_level.h"
#include "content/ui_rects.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "level/level_table.h"
#include "level/mission_panel_fit.h"

namespace {

using content::test::describe;
using content::test::overlaps;
using content::test::rectOf;

class MissionPanel : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { content::test::quietCityRuns(); }
};

TEST_P(MissionPanel, HoldsTheRowsInUseClearOfTheRoadAndTheBanner) {
  const int level = GetParam();
  auto world = content::test::loadCityLevel(0, level);
  content::test::runFrames(*world, 90);  // the lines are written a second in
  const auto& lines = level::missionLines()[static_cast<std::size_t>(level - 1)];
  int inUse = 0;
  for (const auto& line : lines) inUse += line.empty() ? 0 : 1;

  eng::GameObject& panel = *eng::find(*world, "MissionPanel");
  const MissionPanelFit& fit = *panel.getComponent<MissionPanelFit>();
  EXPECT_EQ(fit.rowsInUse(), inUse);
  const eng::UiRect open = rectOf(*world, "MissionPanel");
  EXPECT_NEAR(open.height, inUse * fit.RowPitch + 2 * fit.Padding, 0.5f);
  EXPECT_LE(open.width, 400);
  for (const char* name : {"MissionPanel", "MissionToggle"}) {
    const eng::UiRect r = rectOf(*world, name);
    EXPECT_FALSE(overlaps(r, content::test::centreColumn(*world)))
        << name << " " << describe(r) << " covers the road ahead";
    EXPECT_FALSE(overlaps(r, content::test::bannerRect(*world))) << name << " " << describe(r);
    EXPECT_TRUE(content::test::inside(r, content::test::canvasSize(*world)))
        << name << " " << describe(r);
  }
  for (int row = 0; row < inUse; ++row) {
    const eng::UiRect r = rectOf(*world, "MissionRow" + std::to_string(row));
    EXPECT_GE(r.y, open.y) << "row " << row << " hangs below its panel";
    EXPECT_LE(r.y + r.height, open.y + open.height) << "row " << row;
  }
}

// Folding does not depend on the level: one level shows it. Folded, the rows and the panel's
// back are faded out, and the tab that brings them back has not moved; opened again, all is
// back where it was.
TEST(MissionPanelFold, FadesToItsTabAndComesBack) {
  content::test::quietCityRuns();
  auto world = content::test::loadCityLevel(0, 5);
  content::test::runFrames(*world, 90);
  eng::GameObject& panel = *eng::find(*world, "MissionPanel");
  const eng::UiRect open = rectOf(*world, "MissionPanel");
  const eng::UiRect tab = rectOf(*world, "MissionToggle");
  eng::find(*world, "MissionToggle")->getComponent<eng::ui::Button>()->click();
  content::test::runFrames(*world, 40);
  EXPECT_FLOAT_EQ(panel.getComponent<eng::ui::Image>()->alpha(), 0);
  EXPECT_FLOAT_EQ(eng::find(*world, "MissionRow0")->getComponent<eng::ui::CanvasGroup>()->alpha(),
                  0);
  EXPECT_FLOAT_EQ(rectOf(*world, "MissionToggle").y, tab.y);

  eng::find(*world, "MissionToggle")->getComponent<eng::ui::Button>()->click();
  content::test::runFrames(*world, 40);
  EXPECT_NEAR(rectOf(*world, "MissionPanel").y, open.y, 0.5f);
  EXPECT_FLOAT_EQ(eng::find(*world, "MissionRow0")->getComponent<eng::ui::CanvasGroup>()->alpha(),
                  1);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, MissionPanel, ::testing::Range(1, 16));

}  // namespace
