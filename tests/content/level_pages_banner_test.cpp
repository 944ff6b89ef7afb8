// The ad banner stays up during a level: nothing a player must press or read on the level's
// pages may lie under it, on the screen shapes a window can take.

#include <gtest/gtest.h>

#include <string>

#include "city_level.h"
#include "content/ui_rects.h"

namespace {

using content::test::describe;

TEST(LevelPagesBanner, NothingToPressOrReadLiesUnderTheBannerOnAnyPage) {
  content::test::quietCityRuns();
  auto world = content::test::loadCityLevel(0, 2);
  content::test::runFrames(*world, 90);
  const char* const pages[] = {"MissionPage",   "HelpPage",           "PausePage",
                               "LegendMap",     "FailPopups",         "LevelCompletePage",
                               "LevelFailPage", "MissionCompletePage"};
  const glm::ivec2 screens[] = {{1280, 720}, {1280, 800}, {1024, 768}, {2560, 1080}};
  for (const char* name : pages) {
    eng::GameObject* page = nullptr;
    for (const auto& object : eng::objects(*world)) {
      if (object->name() == name) page = object.get();
    }
    ASSERT_NE(page, nullptr) << name;
    const bool was = page->activeSelf();
    page->setActive(true);
    for (const glm::ivec2& screen : screens) {
      content::test::layoutFor(*world, screen);
      const eng::UiRect banner = content::test::bannerRect(*world);
      for (eng::GameObject* part : content::test::pressedOrRead(*world, *page)) {
        const eng::UiRect r = eng::ui::element(*part).rect();
        EXPECT_FALSE(content::test::overlaps(r, banner))
            << name << ", " << screen.x << " x " << screen.y << ": " << part->name() << " "
            << describe(r) << " is under the banner";
      }
    }
    page->setActive(was);
  }
}

}  // namespace
