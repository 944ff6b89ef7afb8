// The ad banner lies over the bottom centre of every menu page: nothing a player must press or
// read may sit under it, on any page or popup, on the screen shapes a window can take.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui_rects.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/element.h"
#include "menu/menu_fixture.h"

namespace {

using content::test::describe;

struct MenuPageCase {
  const char* page;
  std::vector<std::string> presses;  // from the main page
};

class MenuBanner : public MenuFixture {};

TEST_F(MenuBanner, NothingToPressOrReadLiesUnderTheBannerOnAnyPage) {
  const MenuPageCase cases[] = {
      {"MainPage", {}},
      {"DinoPage", {"MenuPlay"}},
      {"DinoPage", {"MenuPlay", "NextDino"}},  // a locked dinosaur: price, padlock and BUY
      {"LevelPage", {"MenuPlay", "DinoPlay"}},
      {"StorePage", {"Store_btn"}},
      {"SettingsPage", {"set_btn"}},
      {"RewardsPop", {"DailyReward_btn"}},
      {"NoCashPop", {"MenuPlay", "NextDino", "DinoBuy"}},
  };
  const glm::ivec2 screens[] = {{1280, 720}, {1280, 800}, {1024, 768}, {2560, 1080}};
  for (const MenuPageCase& page : cases) {
    eng::setPrefs(nullptr);
    openMenu();
    runSeconds(kSettle);
    for (const std::string& name : page.presses) press(name);
    runSeconds(1);  // the page's entrance has played out
    ASSERT_TRUE(shown(page.page)) << page.page;
    for (const glm::ivec2& screen : screens) {
      content::test::layoutFor(*world_, screen);
      const eng::UiRect banner = content::test::bannerRect(*world_);
      for (eng::GameObject* part : content::test::pressedOrRead(*world_, *object(page.page))) {
        const eng::UiRect r = eng::ui::element(*part).rect();
        EXPECT_FALSE(content::test::overlaps(r, banner))
            << page.page << " after " << page.presses.size() << " presses, " << screen.x << " x "
            << screen.y << ": " << part->name() << " " << describe(r) << " is under the banner";
      }
    }
  }
}

}  // namespace
