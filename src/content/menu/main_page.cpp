// The main page: the title, the balance, PLAY, the store and rewards, settings, rating and more
// games. The chosen dinosaur stands to the right in the 3D view behind it.

#include "ads/ad_manager.h"
#include "content/menu/menu_icons.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_pages.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/menu_script.h"
#include "menu/menupage.h"

namespace content {

using namespace menu_kit;
namespace c = pages::colours;

namespace {

// The rate button asks the ad controller to open the store page (there is none in a run that
// started in the menu).
void bindRate(eng::GameObject& button, MenuScript& menu) {
  buttonOf(button).setOnClick([controller = eng::Ref<MenuScript>(menu)](eng::GameObject&) {
    controller->ButtonSound();
    if (AdManager* ads = AdManager::_Instance.get()) ads->RateUS();
  });
}

}  // namespace

void buildMainPage(const MenuBuild& build) {
  eng::World& world = build.world;
  eng::GameObject& page = pages::pageRoot(world, &build.canvas, "MainPage", true);
  build.menu.Menu_Ui = page;

  eng::GameObject& logo =
      title(world, page, "Logo", "STOMP CITY", {{0.03f, 0.74f}, {0.53f, 0.92f}}, 104, c::kGold);
  addText(world, &logo, "Tagline", "Smash the city before the clock runs out",
          {{0, -0.32f}, {1, 0.0f}}, {.size = 28, .colour = c::kText, .bold = true});

  const CoinPill coins = coinPill(world, page, {{0.80f, 0.885f}, {0.985f, 0.97f}});
  eng::GameObject& settings = iconButton(world, page, "set_btn", menu_icons::gear(),
                                         {{0.725f, 0.88f}, {0.785f, 0.975f}}, c::kGrey);
  dispatchTo(settings, build.menu);

  // PLAY sits one level down, in its panel: it leaves the page that holds the panel.
  eng::GameObject& playPanel =
      addPanel(world, &page, "PlayPanel", {{0.05f, 0.12f}, {0.41f, 0.34f}}, {0, 0, 0, 0});
  eng::GameObject& play =
      pages::pillButton(world, playPanel, "MenuPlay", "PLAY", {{0, 0}, {1, 1}}, c::kGreen, 72);
  dispatchTo(play, build.menu);

  eng::GameObject& store = pages::pillButton(world, page, "Store_btn", "STORE",
                                             {{0.05f, 0.37f}, {0.22f, 0.47f}}, c::kOrange, 32);
  dispatchTo(store, build.menu);
  eng::GameObject& rewards = pages::pillButton(world, page, "DailyReward_btn", "REWARDS",
                                               {{0.24f, 0.37f}, {0.41f, 0.47f}}, c::kBlue, 32);
  dispatchTo(rewards, build.menu);

  eng::GameObject& rate = pages::pillButton(world, page, "RateBtn", "RATE US",
                                            {{0.80f, 0.05f}, {0.97f, 0.13f}}, c::kPurple, 28);
  bindRate(rate, build.menu);
  eng::GameObject& more = pages::pillButton(world, page, "MoreGamesBtn", "MORE GAMES",
                                            {{0.80f, 0.15f}, {0.97f, 0.23f}}, c::kGrey, 28);
  bindMoreGames(more, build.menu);

  auto& behaviour = page.addComponent<Menupage>();
  behaviour.CoinsTxt = *coins.label;
  behaviour.rateBtn = rate;
  behaviour.movefrom_obj = {logo};
  behaviour.scalefrom_obj = {*coins.root, settings};
  behaviour.fromLeft_obj = {store, rewards};
  behaviour.fromDown_obj = {playPanel};
  behaviour.fromRight_obj = {rate, more};
}

}  // namespace content
