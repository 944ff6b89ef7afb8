// The city HUD as a player sees it during play, on the screen shapes a window can take: every
// control and panel is on screen, none covers another, and none lies over the middle of the
// screen (the road ahead) or under the ad banner.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "city_level.h"
#include "content/ui_rects.h"

namespace {

using content::test::describe;
using content::test::overlaps;
using content::test::rectOf;

// Everything the HUD draws for the player to press or read during play.
const std::vector<std::string> kHudParts = {
    "HealthFrame",    "TimerPanel",  "PauseBtn",   "ScorePanel", "TargetPlate", "MissionToggle",
    "MissionPanel",   "miniMap_btn", "MapTag",     "cameraBtn",  "ZoomBtn",     "MoveJoystick",
    "CameraJoystick", "FireButton",  "JumpButton", "RoarBtn"};

struct Screen {
  const char* shape;
  glm::ivec2 pixels;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.shape;
}

class HudLayout : public ::testing::TestWithParam<Screen> {
 protected:
  static void SetUpTestSuite() {
    content::test::quietCityRuns();
    // Level 5 has three mission rows, the most any level uses.
    world_ = content::test::loadCityLevel(0, 5).release();
    content::test::runFrames(*world_, 90);
    content::test::closeBriefing(*world_);
    content::test::runFrames(*world_, 10);
  }
  static void TearDownTestSuite() {
    delete world_;
    world_ = nullptr;
  }
  static eng::World* world_;
};

eng::World* HudLayout::world_ = nullptr;

TEST_P(HudLayout, PartsStayOnScreenApartAndOffTheRoadAndTheBanner) {
  eng::World& world = *world_;
  content::test::layoutFor(world, GetParam().pixels);
  const eng::vec2 canvas = content::test::canvasSize(world);
  const eng::UiRect road = content::test::centreColumn(world);
  const eng::UiRect banner = content::test::bannerRect(world);
  std::vector<eng::UiRect> rects;
  for (const std::string& name : kHudParts) {
    ASSERT_TRUE(world.find(name)->activeInHierarchy()) << name;
    const eng::UiRect r = rectOf(world, name);
    rects.push_back(r);
    EXPECT_TRUE(content::test::inside(r, canvas)) << name << " " << describe(r) << " off screen";
    EXPECT_FALSE(overlaps(r, road)) << name << " " << describe(r) << " covers the road ahead";
    EXPECT_FALSE(overlaps(r, banner)) << name << " " << describe(r) << " is under the banner";
  }
  for (std::size_t a = 0; a < rects.size(); ++a) {
    for (std::size_t b = a + 1; b < rects.size(); ++b) {
      EXPECT_FALSE(overlaps(rects[a], rects[b]))
          << kHudParts[a] << " " << describe(rects[a]) << " covers " << kHudParts[b] << " "
          << describe(rects[b]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudLayout,
                         ::testing::Values(Screen{"wide16x9", {1280, 720}},
                                           Screen{"wide16x10", {1280, 800}},
                                           Screen{"square4x3", {1024, 768}},
                                           Screen{"ultrawide21x9", {2560, 1080}},
                                           Screen{"fullHd", {1920, 1080}}),
                         [](const auto& info) { return std::string(info.param.shape); });

}  // namespace
