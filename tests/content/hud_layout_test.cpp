// The city HUD as a player sees it during play, on the screen shapes a window can take: every
// control and panel is on screen, none covers another, and none lies over the middle of the
// screen (the road ahead) or under the ad banner.

#include <gtest/gtest.h>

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

// One level load for every shape: each costs much under the sanitizers.
TEST(HudLayout, PartsStayOnScreenApartAndOffTheRoadAndTheBannerOnEveryShape) {
  content::test::quietCityRuns();
  // Level 5 has three mission rows, the most any level uses.
  auto world = content::test::loadCityLevel(0, 5);
  content::test::runFrames(*world, 90);
  content::test::closeBriefing(*world);
  content::test::runFrames(*world, 10);
  const Screen screens[] = {{"16:9", {1280, 720}},
                            {"16:10", {1280, 800}},
                            {"4:3", {1024, 768}},
                            {"21:9", {2560, 1080}},
                            {"full HD", {1920, 1080}}};
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.shape);
    content::test::layoutFor(*world, screen.pixels);
    const eng::vec2 canvas = content::test::canvasSize(*world);
    const eng::UiRect road = content::test::centreColumn(*world);
    const eng::UiRect banner = content::test::bannerRect(*world);
    std::vector<eng::UiRect> rects;
    for (const std::string& name : kHudParts) {
      ASSERT_TRUE(eng::find(*world, name)->activeInHierarchy()) << name;
      const eng::UiRect r = rectOf(*world, name);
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
}

}  // namespace
