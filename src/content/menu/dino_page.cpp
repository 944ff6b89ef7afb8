// The dinosaur page: the dinosaur turns on its stand in the middle of the screen, its name and
// price below it with BUY (and a padlock) or SELECT, standing on the banner strip's top, arrows
// either side, and down the right edge a column of all ten with their prices that the finger
// can drag.

#include <string>

#include "content/dinos/dino_kinds.h"
#include "content/menu/dino_roster.h"
#include "content/menu/drag_strips.h"
#include "content/menu/menu_icons.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_pages.h"
#include "content/menu/menu_sounds.h"
#include "content/sounds/city_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/menu_script.h"
#include "menu/upgarde_page.h"
#include "menu/upgrade_scroll.h"

namespace content {

using namespace menu_kit;
namespace c = pages::colours;
using eng::vec4;

namespace {

// Card and screen sizes are in canvas units. buildRoster computes the strip's travel from the same
// three numbers, so changing a card's height or gap also adjusts how far the column can be
// dragged.
constexpr float kCardHeight = 220;
constexpr float kCardGap = 12;
constexpr float kScreenHeight = 800;
// The scroll bar thumb's track, in the strip's indicator units.
// Small enough that the thumb, resting at the top of its track, stays under the coin pill.
constexpr float kIndicatorScale = 1050;

// Only the roster cards use the word FREE; the large price under the dinosaur is a separate text
// that the page's script receives.
std::string priceText(int price) {
  return price == 0 ? "FREE" : std::to_string(price);
}

// Builds one card as a child of the column, so dragging the column carries it along. The index
// selects both the offer and the skin colour, so the roster and the looks must list the dinosaurs
// in the same order.
void rosterCard(eng::World& world, eng::GameObject& column, int index) {
  const DinoOffer& offer = dinoRoster()[static_cast<std::size_t>(index)];
  // Offsets run downwards from the column's top, hence the minus signs: card 0 starts at -12, card
  // 1 at -244 and card 9 at -2100.
  const float top = -kCardGap - static_cast<float>(index) * (kCardHeight + kCardGap);
  eng::GameObject& card = addPanel(world, &column, "RosterCard" + std::to_string(index),
                                   {{0, 1}, {1, 1}}, {0.10f, 0.12f, 0.20f, 0.92f}, 20);
  eng::ui::Element& place = eng::ui::element(card);
  // With the pivot on the card's top edge, the anchored position is the place of that edge. The
  // anchors already span the column's width, so the size adds 0 to it.
  place.setPivot({0.5f, 1});
  place.setSize({0, kCardHeight});
  place.setAnchoredPosition({0, top});
  // The card and its swatch must not catch the pointer, or they could take the press that is meant
  // for the strip's touch area.
  card.getComponent<eng::ui::Image>()->setRaycastTarget(false);
  const vec4 skin = dinoLooks()[static_cast<std::size_t>(index)].skin;
  addPanel(world, &card, "Swatch", {{0.08f, 0.46f}, {0.92f, 0.92f}}, skin, 16)
      .getComponent<eng::ui::Image>()
      ->setRaycastTarget(false);
  // The number uses the swatch's own rectangle, so it sits on the skin colour.
  addText(world, &card, "Number", std::to_string(index + 1), {{0.08f, 0.46f}, {0.92f, 0.92f}},
          {.size = 64, .colour = {1, 1, 1, 0.85f}, .bold = true});
  addText(world, &card, "Name", offer.name, {{0.02f, 0.25f}, {0.98f, 0.44f}},
          {.size = 22, .colour = c::kText, .bold = true});
  pages::picture(world, card, "Coin", pages::coinSprite(), {{0.14f, 0.05f}, {0.32f, 0.22f}});
  addText(world, &card, "Price", priceText(offer.price), {{0.34f, 0.04f}, {0.92f, 0.23f}},
          {.size = 28, .colour = c::kGold, .bold = true});
}

// The cards hang from a column that moves as a whole, while the scroll script sits on the page and
// is told which object to drag. The touch area covers the entire band, so a drag can begin between
// cards too.
void buildRoster(eng::World& world, eng::GameObject& page) {
  addPanel(world, &page, "RosterBand", {{0.80f, 0}, {1, 1}}, {0.03f, 0.04f, 0.08f, 0.55f});
  eng::GameObject& column =
      strips::stripHolder(world, page, "RosterStrip", {{0.81f, 0}, {0.99f, 1}});
  for (int i = 0; i < kDinoCount; ++i) rosterCard(world, column, i);
  auto& strip = page.addComponent<Upgrade_Scroll>();
  strip.Is_UpgradePage = true;
  strip.DragableObj = column;
  strips::touchArea(world, page, {{0.80f, 0}, {1, 1}}, strip);
  // Ten cards of 220 with a gap of 12 before each and one after the last make 12 + 10 * 232 =
  // 2332. Less the 800 of the screen, that leaves 1532 to travel, which brings the last card to
  // one gap above the bottom.
  const float length = kCardGap + kDinoCount * (kCardHeight + kCardGap);
  strips::setTravel(strip, 1, length - kScreenHeight);

  // The track and the thumb hang from the page's corner, so the thumb's own and its world
  // position agree, in canvas units as the strip's numbers are.
  const float x = 0.787f * 1280;
  // x comes to about 1007, just left of the band, which starts at 0.80 * 1280 = 1024. Heights are
  // multiples of kIndicatorScale, the same factor the strip is given below, so the bar and the
  // thumb's movement keep the same scale.
  cornerBar(world, page, "RosterTrack", {x, 0.31f * kIndicatorScale}, {4, 0.38f * kIndicatorScale},
            {1, 1, 1, 0.15f});
  eng::GameObject& thumb =
      cornerBar(world, page, "RosterThumb", {x, 0.495f * kIndicatorScale}, {10, 90}, c::kGold);
  strip.ScrollerObj = thumb;
  strip.IndicatorScale = kIndicatorScale;
}

}  // namespace

void buildDinoPage(const MenuBuild& build) {
  eng::World& world = build.world;
  MenuScript& menu = build.menu;
  eng::GameObject& page = pages::pageRoot(world, &build.canvas, "DinoPage");
  menu.Upgrade_Ui = page;
  // Both shades end at 0.80, where the roster band begins, so the translucent panels do not
  // overlap and darken each other.
  addPanel(world, &page, "TopShade", {{0, 0.84f}, {0.80f, 1}}, {0.03f, 0.04f, 0.08f, 0.5f});
  addPanel(world, &page, "BottomShade", {{0, 0}, {0.80f, 0.35f}}, {0.03f, 0.04f, 0.08f, 0.6f});
  buildRoster(world, page);
  eng::GameObject& back = backButton(world, page, menu);
  eng::GameObject& heading =
      title(world, page, "Title", "DINOSAURS", {{0.17f, 0.87f}, {0.55f, 0.98f}}, 56, c::kGold);
  const CoinPill coins = coinPill(world, page, {{0.57f, 0.885f}, {0.765f, 0.97f}});

  // The plate is fully transparent and only carries the name, so the script can move the text by
  // moving the plate.
  eng::GameObject& plate =
      addPanel(world, &page, "NamePlate", {{0.10f, 0.195f}, {0.56f, 0.285f}}, {0, 0, 0, 0});
  eng::GameObject& name = addText(world, &plate, "DinoName_txt", "", {},
                                  {.size = 50, .colour = c::kText, .bold = true});
  eng::GameObject& mark =
      addPanel(world, &page, "InUseMark", {{0.27f, 0.29f}, {0.39f, 0.34f}}, c::kGreen, 14);
  addText(world, &mark, "InUse", "IN USE", {}, {.size = 22, .colour = c::kText, .bold = true});

  // BUY and SELECT occupy the same rectangle, so only one of them should be showing at a time; a
  // change to one's place has to be made to the other as well.
  eng::GameObject& buy = pages::pillButton(world, page, "DinoBuy", "BUY",
                                           {{0.35f, 0.085f}, {0.55f, 0.185f}}, c::kOrange, 40);
  dispatchTo(buy, menu);
  // The price plate below is anchored in fractions of this badge, which is 0.06 of the page wide.
  // Its span of 1.25 to 3.92 therefore reaches from 0.17 to about 0.33 of the page, just short of
  // the BUY button at 0.35.
  eng::GameObject& badge = iconButton(world, page, "LockBadge", menu_icons::padlock(),
                                      {{0.095f, 0.085f}, {0.155f, 0.185f}}, c::kGrey);
  // The price rides on the padlock badge, which shows only while the dinosaur is locked: an
  // owned one shows no price beside SELECT.
  eng::GameObject& price =
      addPanel(world, &badge, "PricePlate", {{1.25f, 0}, {3.92f, 1}}, {0, 0, 0, 0.5f}, 22);
  pages::picture(world, price, "Coin", pages::coinSprite(), {{0.04f, 0.12f}, {0.30f, 0.88f}});
  // From here on this local hides the priceText function, so the function cannot be called by its
  // plain name in the rest of this body.
  eng::GameObject& priceText =
      addText(world, &price, "DinoPrice_txt", "0", {{0.32f, 0}, {0.95f, 1}},
              {.size = 38, .colour = c::kGold, .bold = true});
  eng::GameObject& select = pages::pillButton(world, page, "DinoPlay", "SELECT",
                                              {{0.35f, 0.085f}, {0.55f, 0.185f}}, c::kGreen, 40);
  dispatchTo(select, menu);

  eng::GameObject& previous = iconButton(world, page, "PrevDino", menu_icons::leftArrow(),
                                         {{0.03f, 0.45f}, {0.09f, 0.59f}}, c::kBlue);
  dispatchTo(previous, menu);
  eng::GameObject& next = iconButton(world, page, "NextDino", menu_icons::rightArrow(),
                                     {{0.71f, 0.45f}, {0.77f, 0.59f}}, c::kBlue);
  dispatchTo(next, menu);

  eng::GameObject& jingle =
      sounds::makeSoundObject(world, &page.transform(), "BuySound", sounds::coinJingle(), 0.8f);
  jingle.setActive(true);

  // The script is wired last because it is handed references to widgets that must exist by then.
  // coinPill has to return both its label and its root, since they are dereferenced without a
  // check.
  auto& behaviour = page.addComponent<UpgardePage>();
  behaviour.DinoName_txt = textOf(name);
  behaviour.DinoPrice_txt = textOf(priceText);
  behaviour.CoinsTxt = *coins.label;
  behaviour.SelectedMark = mark;
  behaviour.BuySound = *jingle.getComponent<eng::AudioSource>();
  // Names and prices are copied into the script by index, so the roster's order is also the
  // script's order. The roster needs at least kDinoCount entries.
  for (int i = 0; i < kDinoCount; ++i) {
    const DinoOffer& offer = dinoRoster()[static_cast<std::size_t>(i)];
    behaviour.Dino_prices[static_cast<std::size_t>(i)] = offer.price;
    behaviour.DinoNames[static_cast<std::size_t>(i)] = offer.name;
  }
  // These buttons are told apart by position in the list, so keep the order previous, next, buy,
  // select, badge.
  behaviour.ClickButtons = {buttonOf(previous), buttonOf(next), buttonOf(buy), buttonOf(select),
                            buttonOf(badge)};
  // Groups go by parent: moving the plate carries the name, and the pill's root carries its coin
  // label. A widget added to the page joins one of these groups only if it is listed here or is a
  // child of something listed.
  behaviour.movefrom_obj = {heading};
  behaviour.fromLeft_obj = {back, previous};
  behaviour.scalefrom_obj = {*coins.root};
  behaviour.fromDown_obj = {plate, price};
  behaviour.fromRight_obj = {next};
}

}  // namespace content
