// The popups over the pages (the no-cash popup and the rewards popup) and the shutter.

#include <algorithm>
#include <string>

#include "content/menu/drag_strips.h"
#include "content/menu/menu_icons.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_pages.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "level/level_table.h"
#include "menu/daily_reward_scroll.h"
#include "menu/menu_script.h"
#include "state/my_gameprefs.h"

namespace content {

using namespace menu_kit;
namespace c = pages::colours;

namespace {

// Widths are in canvas units. Card and gap together make the 90-unit pitch that both the card
// positions and the strip's travel are worked out from, so the two stay in step when either number
// changes.
constexpr float kRewardCardWidth = 82;
constexpr float kRewardCardGap = 8;
constexpr float kPopupIndicatorScale = 1280;

// One card per level: its number, its reward and whether it is open yet.
void rewardCard(eng::World& world, eng::GameObject& row, int level, int open) {
  // Levels count from 1, so level 1 starts one gap in at 8, level 2 at 98 and level 3 at 188.
  const float x =
      kRewardCardGap + static_cast<float>(level - 1) * (kRewardCardWidth + kRewardCardGap);
  // The level equal to `open` is itself open: with open = 3, card 3 shows the coin and card 4 the
  // padlock.
  const bool locked = level > open;
  eng::GameObject& card = addPanel(world, &row, "RewardCard" + std::to_string(level),
                                   {{0, 0}, {0, 1}}, locked ? c::kGrey : c::kBlue, 16);
  eng::ui::Element& place = eng::ui::element(card);
  // With the pivot on the left edge, x is where the card begins rather than its middle. The
  // anchors already span the row's height, so the size adds none.
  place.setPivot({0, 0.5f});
  place.setSize({kRewardCardWidth, 0});
  place.setAnchoredPosition({x, 0});
  // Cards take no pointer hits, which leaves dragging to the strip's touch area.
  card.getComponent<eng::ui::Image>()->setRaycastTarget(false);
  addText(world, &card, "Level", "LV " + std::to_string(level), {{0, 0.76f}, {1, 0.96f}},
          {.size = 22, .colour = c::kText, .bold = true});
  pages::picture(world, card, "Mark", locked ? menu_icons::padlock() : pages::coinSprite(),
                 {{0.2f, 0.38f}, {0.8f, 0.74f}});
  // The amount is worked out here, 1200 for level 4, and has to agree with the "300 x level" text
  // on the store page.
  addText(world, &card, "Reward", std::to_string(level * 300), {{0, 0.14f}, {1, 0.36f}},
          {.size = 24, .colour = c::kGold, .bold = true});
}

}  // namespace

// Builds the cards into a holder, hands that holder to the scroll component on the popup, then
// gives the component its touch area, travel and thumb. The cards are made once, so their locks
// show the progress as it stood when the menu was built.
void buildRewardsPopup(const MenuBuild& build) {
  eng::World& world = build.world;
  eng::GameObject& popup = pages::pageRoot(world, &build.canvas, "RewardsPop");
  build.menu.DailyReward_Ui = popup;
  pages::backdrop(world, popup);
  pages::card(world, popup, "RewardsCard", {{0.08f, 0.18f}, {0.92f, 0.84f}}, c::kBlue,
              "LEVEL REWARDS");
  addText(world, &popup, "RewardsLine", "Beat a level to earn its coins - every time you beat it!",
          {{0.1f, 0.62f}, {0.9f, 0.70f}}, {.size = 26, .colour = c::kSoftText, .bold = true});

  // A stored value of 0 still opens level 1. A value above the level count needs no clamp, as it
  // merely leaves every card unlocked.
  const int open = std::max(1, eng::prefs().getInt(MyGameprefs::UnLckLevels1));
  eng::GameObject& row =
      strips::stripHolder(world, popup, "RewardStrip", {{0.1f, 0.34f}, {0.9f, 0.60f}});
  for (int level = 1; level <= level::kLevelCount; ++level) rewardCard(world, row, level, open);
  auto& strip = popup.addComponent<DailyReward_Scroll>();
  strip.Is_DailRewardPage = true;
  strip.DragableObj = row;
  strips::touchArea(world, popup, {{0.1f, 0.34f}, {0.9f, 0.60f}}, strip);
  const float length = kRewardCardGap + level::kLevelCount * (kRewardCardWidth + kRewardCardGap);
  // The row is seen through 0.8 of a 1280-unit canvas, or 1024 units. Twenty levels would make it
  // 8 + 20 * 90 = 1808 long and leave 784 to scroll; a row that fits gets 0 instead of a negative
  // travel.
  strips::setTravel(strip, 0, std::max(0.0f, length - 0.8f * 1280));

  // Track and thumb hang from the popup's corner, in canvas units as the strip's numbers are.
  const float y = 0.31f * 760;
  // The track is centred at 601.6 and 320 wide, so it runs from 441.6 to 761.6.
  cornerBar(world, popup, "RewardTrack", {0.47f * kPopupIndicatorScale, y},
            {0.25f * kPopupIndicatorScale, 4}, {1, 1, 1, 0.15f});
  eng::GameObject& thumb =
      cornerBar(world, popup, "RewardThumb", {0.36f * kPopupIndicatorScale, y}, {60, 10}, c::kGold);
  strip.ScrollerObj = thumb;
  // The same scale that placed the track and thumb, so that the component's numbers and the bars
  // share one unit.
  strip.IndicatorScale = kPopupIndicatorScale;

  eng::GameObject& close = pages::pillButton(world, popup, "CloseDaily", "CLOSE",
                                             {{0.42f, 0.20f}, {0.58f, 0.28f}}, c::kGreen, 30);
  dispatchTo(close, build.menu);
}

void buildNoCashPopup(const MenuBuild& build) {
  eng::World& world = build.world;
  MenuScript& menu = build.menu;
  // Named so: its store button leaves the page under the popup rather than the popup.
  eng::GameObject& popup = pages::pageRoot(world, &build.canvas, "NoCashPop");
  menu.Nocash_Ui = popup;
  pages::backdrop(world, popup);
  const pages::Card card = pages::card(world, popup, "NoCashCard", {{0.27f, 0.18f}, {0.73f, 0.82f}},
                                       c::kRed, "NOT ENOUGH COINS");
  // The picture and the line below are placed in fractions of the card, whereas the buttons are
  // children of the popup and use fractions of the whole popup.
  pages::picture(world, *card.root, "Coin", pages::coinSprite(), {{0.40f, 0.52f}, {0.60f, 0.76f}});
  addText(world, card.root, "NoCashLine", "Beat levels or watch a video to earn more.",
          {{0.05f, 0.40f}, {0.95f, 0.50f}}, {.size = 26, .colour = c::kSoftText, .bold = true});
  // Shares its name with the store page's video button, so a dispatch by name treats both alike.
  eng::GameObject& watch = pages::pillButton(world, popup, "watchvideo", "+500 FREE",
                                             {{0.31f, 0.30f}, {0.49f, 0.39f}}, c::kGreen, 30);
  dispatchTo(watch, menu);
  eng::GameObject& store = pages::pillButton(world, popup, "Store_btn", "STORE",
                                             {{0.51f, 0.30f}, {0.69f, 0.39f}}, c::kOrange, 30);
  dispatchTo(store, menu);
  eng::GameObject& close = pages::pillButton(world, popup, "CloseNoCash", "CLOSE",
                                             {{0.40f, 0.20f}, {0.60f, 0.28f}}, c::kGrey, 28);
  dispatchTo(close, menu);
}

void buildShutter(const MenuBuild& build) {
  eng::GameObject& shutter =
      addPanel(build.world, &build.canvas, "Shuuter", {}, {0.05f, 0.05f, 0.09f, 1});
  auto& image = *shutter.getComponent<eng::ui::Image>();
  image.setFilled(true);
  // Filling from the top means that a falling amount draws the lower edge upwards: at 0.25 the top
  // quarter is still covered.
  image.setFillMethod(eng::FillMethod::Vertical);
  image.setFillOrigin(eng::FillOrigin::Top);
  image.setFillAmount(1);  // the menu opens with the shutter closed, then wipes it open
  // The shutter lies over every page, so it must let clicks through to them.
  image.setRaycastTarget(false);
  build.menu.Shuuter = image;
}

}  // namespace content
