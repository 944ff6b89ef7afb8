// The ad banner lies over the bottom centre of every menu page: nothing a player must press or
// read may sit under it, on any page or popup, on the screen shapes a window can take.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui_rects.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "menu/menu_fixture.h"

namespace {

using content::test::describe;

struct MenuPageCase {
  const char* page;
  std::vector<std::string> presses;  // from the main page
};

// Buttons a player can press and texts that show something, under `page`.
std::vector<eng::GameObject*> pressedOrRead(eng::World& world, eng::GameObject& page) {
  std::vector<eng::GameObject*> found;
  for (const auto& object : world.objects()) {
    if (object->isDestroying() || !object->activeInHierarchy()) continue;
    if (!object->transform().isChildOf(page.transform())) continue;
    const auto* element = object->getComponent<eng::ui::Element>();
    if (!element || element->groupAlpha() <= 0) continue;
    const auto* button = object->getComponent<eng::ui::Button>();
    const auto* text = object->getComponent<eng::ui::Text>();
    const bool pressable = button && button->isInteractable();
    const bool readable = text && !text->text().empty() && text->alpha() > 0;
    if (pressable || readable) found.push_back(object.get());
  }
  return found;
}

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
      for (eng::GameObject* part : pressedOrRead(*world_, *object(page.page))) {
        const eng::UiRect r = eng::ui::element(*part).rect();
        EXPECT_FALSE(content::test::overlaps(r, banner))
            << page.page << " after " << page.presses.size() << " presses, " << screen.x << " x "
            << screen.y << ": " << part->name() << " " << describe(r) << " is under the banner";
      }
    }
  }
}

}  // namespace
