// The HUD mission panel of every level, as the level leaves it once its mission lines are in: it
// holds only the rows in use, stays clear of the ad banner's strip along the bottom, open or
// folded, and folded shows only its tab.

#include <gtest/gtest.h>

#include <string>

#include "city_level.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "level/level_table.h"
#include "level/mission_panel_fit.h"

namespace {

// The banner strip: the bottom 7 % of the 800-unit canvas.
constexpr float kBannerTop = 0.07f * 800;

class MissionPanel : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { content::test::quietCityRuns(); }
};

eng::UiRect rectOf(eng::World& world, const char* name) {
  return eng::ui::element(*world.find(name)).rect();
}

TEST_P(MissionPanel, HoldsTheRowsInUseClearOfTheBanner) {
  const int level = GetParam();
  auto world = content::test::loadCityLevel(0, level);
  content::test::runFrames(*world, 90);  // the lines are written a second in
  const auto& lines = level::missionLines()[static_cast<std::size_t>(level - 1)];
  int inUse = 0;
  for (const auto& line : lines) inUse += line.empty() ? 0 : 1;

  eng::GameObject& panel = *world->find("MissionPanel");
  const MissionPanelFit& fit = *panel.getComponent<MissionPanelFit>();
  EXPECT_EQ(fit.rowsInUse(), inUse);
  const eng::UiRect open = rectOf(*world, "MissionPanel");
  EXPECT_NEAR(open.height, inUse * fit.RowPitch + 2 * fit.Padding, 0.5f);
  EXPECT_GE(open.y, kBannerTop) << "the open panel reaches into the banner strip";
  EXPECT_LE(open.width, 460);
  for (int row = 0; row < inUse; ++row) {
    const eng::UiRect r = rectOf(*world, ("MissionRow" + std::to_string(row)).c_str());
    EXPECT_GE(r.y, open.y) << "row " << row << " hangs below its panel";
    EXPECT_LE(r.y + r.height, open.y + open.height) << "row " << row;
  }

  // Folded: the tab stands above the strip, and the rows and the panel's back are faded out.
  world->find("MissionToggle")->getComponent<eng::ui::Button>()->click();
  content::test::runFrames(*world, 45);
  EXPECT_GE(rectOf(*world, "MissionToggle").y, kBannerTop - 1);
  EXPECT_FLOAT_EQ(panel.getComponent<eng::ui::Image>()->alpha(), 0);
  EXPECT_FLOAT_EQ(world->find("MissionRow0")->getComponent<eng::ui::CanvasGroup>()->alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, MissionPanel, ::testing::Range(1, 16));

}  // namespace
