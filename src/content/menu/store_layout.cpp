// The store page: the balance and five panels on the ways to earn coins. The free video bonus
// and more games are buttons; one panel, chosen at random each visit, pulses for attention.

#include <string>

#include "content/menu/menu_icons.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_pages.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/tween/tween_on_enable.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/menu_script.h"
#include "menu/scale_obj.h"
#include "menu/store_checker.h"
#include "menu/store_page.h"

namespace content {

using namespace menu_kit;
namespace c = pages::colours;
using eng::vec4;

namespace {

// The strings are not owned: the literals they point to last as long as the program.
struct PanelText {
  const char* title;
  const char* line1;
  const char* line2;
  eng::vec4 accent;
};

// A panel with its picture and text, and its pulse switched off.
eng::GameObject& storePanel(eng::World& world, eng::GameObject& page, int index,
                            const PanelText& text, const eng::TextureRef& icon) {
  // Panels are 0.176 wide at a pitch of 0.192, which leaves gaps of 0.016. Index 0 starts at 0.03,
  // and index 4 runs from 0.798 to 0.974, so a sixth would not fit on the page.
  const float left = 0.03f + static_cast<float>(index) * 0.192f;
  eng::GameObject& panel = addPanel(world, &page, "StorePanel" + std::to_string(index),
                                    {{left, 0.16f}, {left + 0.176f, 0.80f}}, c::kCard, 26);
  addPanel(world, &panel, "Band", {{0, 0.84f}, {1, 1}}, text.accent, 26);
  addText(world, &panel, "Title", text.title, {{0, 0.84f}, {1, 1}},
          {.size = 26, .colour = c::kText, .bold = true});
  pages::picture(world, panel, "Icon", icon, {{0.22f, 0.50f}, {0.78f, 0.80f}});
  addText(world, &panel, "Line1", text.line1, {{0.04f, 0.36f}, {0.96f, 0.48f}},
          {.size = 30, .colour = c::kGold, .bold = true});
  addText(world, &panel, "Line2", text.line2, {{0.04f, 0.24f}, {0.96f, 0.36f}},
          {.size = 20, .colour = c::kSoftText});
  auto& pulse = panel.addComponent<ScaleObj>();
  // The pulse grows the panel by 6 percent and, with the ping-pong loop, swings back again, taking
  // 0.6 for each way.
  pulse._xx = 1.06f;
  pulse._yy = 1.06f;
  pulse._time = 0.6f;
  pulse._easetype = eng::tween::Ease::easeInOutSine;
  pulse._looptype = eng::tween::LoopType::pingPong;
  pulse.setEnabled(false);  // the store checker switches on one at a time
  return panel;
}

// A small bob on top of the pulse, for the panels that have something to press.
void addBob(eng::GameObject& panel) {
  // The bob moves the panel's position while the pulse changes its scale, so the two can run
  // together. It starts 14 units off in y and works in local space, relative to the page.
  panel.addComponent<eng::tween::TweenOnEnable>(
      eng::tween::TweenAction::moveFrom,
      eng::tween::Options()
          .set("y", 14.0f)
          .set("islocal", true)
          .set("time", 0.45f)
          .set("easetype", eng::tween::Ease::easeInOutSine)
          .set("looptype", eng::tween::LoopType::pingPong),
      false);
}

}  // namespace

// Creates the page and its panels, then registers them twice: their pulses with the checker, which
// picks one to run, and the panels themselves with the page behaviour, along with the heading,
// back button and coin pill.
void buildStorePage(const MenuBuild& build) {
  eng::World& world = build.world;
  MenuScript& menu = build.menu;
  eng::GameObject& page = pages::pageRoot(world, &build.canvas, "StorePage");
  menu.Store_Ui = page;
  addPanel(world, &page, "Backdrop", {}, {0.06f, 0.07f, 0.13f, 0.9f});
  eng::GameObject& back = backButton(world, page, menu);
  eng::GameObject& heading =
      title(world, page, "Title", "STORE", {{0.25f, 0.87f}, {0.75f, 0.98f}}, 56, c::kGold);
  const CoinPill coins = coinPill(world, page, {{0.80f, 0.885f}, {0.985f, 0.97f}});

  // The order matters. Entry i here pairs with entry i of the icons, and the code below picks out
  // panels 0 and 4 by number for their buttons.
  const PanelText texts[StoreChecker::kChoices] = {
      {"FREE COINS", "+500", "Watch a short video", c::kGreen},
      {"LEVEL REWARD", "300 x level", "Paid for every level you beat", c::kOrange},
      {"DAMAGE BONUS", "Half your score", "Smash more, earn more", c::kRed},
      {"REPLAY", "Earn again", "Beaten levels pay every time", c::kBlue},
      {"MORE GAMES", "From us", "More smashing fun", c::kPurple},
  };
  // Pointers, since an array cannot hold references. Both lists must grow with kChoices: an icon
  // left out would be a null pointer that the loop dereferences.
  const eng::TextureRef* icons[StoreChecker::kChoices] = {
      &menu_icons::video(), &pages::coinSprite(), &pages::starSprite(), &menu_icons::trophy(),
      &menu_icons::gear()};
  auto& checker = page.addComponent<StoreChecker>();
  auto& behaviour = page.addComponent<StorePage>();
  for (int i = 0; i < StoreChecker::kChoices; ++i) {
    eng::GameObject& panel = storePanel(world, page, i, texts[i], *icons[i]);
    checker.Panels.emplace_back(*panel.getComponent<ScaleObj>());
    behaviour.fromRight_obj.emplace_back(panel);
  }
  // Panel 0 is FREE COINS. The list holds pulse components, so the panel object is reached through
  // its component. The button fills the strip from 0.04 to 0.18, below the second line, which ends
  // at 0.24.
  eng::GameObject& freeCoins = checker.Panels[0]->gameObject();
  eng::GameObject& watch = pages::pillButton(world, freeCoins, "watchvideo", "WATCH",
                                             {{0.1f, 0.04f}, {0.9f, 0.18f}}, c::kGreen, 30);
  dispatchTo(watch, menu);
  addBob(freeCoins);
  // Panel 4 is MORE GAMES. Its button gets a binding of its own instead of the dispatch by name.
  eng::GameObject& moreGames = checker.Panels[4]->gameObject();
  eng::GameObject& more = pages::pillButton(world, moreGames, "MoreGamesBtn", "OPEN",
                                            {{0.1f, 0.04f}, {0.9f, 0.18f}}, c::kPurple, 30);
  bindMoreGames(more, menu);
  addBob(moreGames);

  behaviour.CoinsTxt = *coins.label;
  // Each list groups objects by how they are brought in; the panels were added to the from-right
  // list in the loop above.
  behaviour.movefrom_obj = {heading};
  behaviour.fromLeft_obj = {back};
  behaviour.scalefrom_obj = {*coins.root};
}

}  // namespace content
