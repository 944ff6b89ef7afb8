/*
 * Small building blocks shared by the menu pages: buttons, the coin balance, bars and shadowed
 * titles, each made from the general panel, text and picture helpers. The functions create objects
 * under the given parent and return references or pointers to them, which the page then wires into
 * its behaviour. Clicks take one of two routes: most buttons go to the controller's common handler
 * through dispatchTo, while the more-games button carries its own action.
 */
#include "content/menu/menu_kit.h"

#include "content/menu/menu_icons.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/menu_script.h"
#include "menu/moreg.h"
#include "menu/wallet.h"

namespace content::menu_kit {

namespace c = pages::colours;

eng::ui::Button& dispatchTo(eng::GameObject& button, MenuScript& menu) {
  eng::ui::Button& clickable = buttonOf(button);
  clickable.bindClick(menu, &MenuScript::BUttonClick);
  return clickable;
}

// This click does not pass through BUttonClick, so the handler plays the button sound itself
// before opening the link. The moreg component lives on the button, and each call adds one, so
// bind a button once.
void bindMoreGames(eng::GameObject& button, MenuScript& menu) {
  auto& more = button.addComponent<moreg>();
  buttonOf(button).setOnClick(
      [controller = eng::Ref<MenuScript>(menu), link = eng::Ref<moreg>(more)](eng::GameObject&) {
        controller->ButtonSound();
        link->Moregames();
      });
}

// The pill's pointers do not own anything: they refer to objects in the world and last only as
// long as those do.
CoinPill coinPill(eng::World& world, eng::GameObject& parent, Fractions place) {
  CoinPill pill;
  pill.root = &addPanel(world, &parent, "CoinPill", place, {0.05f, 0.06f, 0.10f, 0.78f}, 26);
  pages::picture(world, *pill.root, "Coin", pages::coinSprite(), {{0.03f, 0.08f}, {0.25f, 0.92f}});
  eng::GameObject& label =
      addText(world, pill.root, menu::wallet::kBalanceLabel, "0", {{0.27f, 0}, {0.94f, 1}},
              {.size = 34, .colour = c::kGold, .bold = true});
  // Right alignment keeps the last digit in place while a growing balance extends left towards the
  // coin.
  textOf(label).setAlignment(eng::HAlign::Right, eng::VAlign::Middle);
  pill.label = &textOf(label);
  return pill;
}

// Already bound to the controller on return, unlike iconButton, whose caller must bind the click.
eng::GameObject& backButton(eng::World& world, eng::GameObject& page, MenuScript& menu) {
  eng::GameObject& back = pages::pillButton(world, page, "Back_btn", "",
                                            {{0.015f, 0.885f}, {0.155f, 0.975f}}, c::kPurple, 28);
  pages::picture(world, back, "BackArrow", menu_icons::leftArrow(), {{0.07f, 0.2f}, {0.30f, 0.9f}});
  pages::leftText(world, back, "BackLabel", "BACK", {{0.36f, 0.06f}, {0.98f, 1}},
                  {.size = 28, .colour = c::kText, .bold = true});
  dispatchTo(back, menu);
  return back;
}

eng::GameObject& iconButton(eng::World& world, eng::GameObject& parent, std::string name,
                            const eng::TextureRef& icon, Fractions place, eng::vec4 colour) {
  eng::GameObject& button = pages::pillButton(world, parent, std::move(name), "", place, colour);
  pages::picture(world, button, "Icon", icon, {{0.16f, 0.18f}, {0.84f, 0.90f}});
  return button;
}

eng::GameObject& cornerBar(eng::World& world, eng::GameObject& parent, std::string name,
                           eng::vec2 centre, eng::vec2 size, eng::vec4 colour) {
  // All four fractions are zero, so the bar hangs from a single corner of the parent; its size and
  // position are then plain canvas units and do not stretch with the parent.
  eng::GameObject& bar = addPanel(world, &parent, std::move(name), {{0, 0}, {0, 0}}, colour, 4);
  eng::ui::Element& place = eng::ui::element(bar);
  place.setSize(size);
  place.setAnchoredPosition(centre);
  bar.getComponent<eng::ui::Image>()->setRaycastTarget(false);
  return bar;
}

eng::GameObject& title(eng::World& world, eng::GameObject& parent, std::string name,
                       std::string text, Fractions place, float size, eng::vec4 colour) {
  eng::GameObject& holder = eng::createObject(world, std::move(name), &parent.transform());
  eng::ui::element(holder).placeInFractions(place.min, place.max);
  // The shadow comes first so that the coloured text lies over it, shifted right by 0.4% and down
  // by 6% of the holder. It takes a copy of the string; only the second label may move it away.
  // Both hang under one holder, so a page can animate them as one.
  addText(world, &holder, "Shadow", text, {{0.004f, -0.06f}, {1.004f, 0.94f}},
          {.size = size, .colour = {0, 0, 0, 0.55f}, .bold = true});
  addText(world, &holder, "Text", std::move(text), {},
          {.size = size, .colour = colour, .bold = true});
  return holder;
}

}  // namespace content::menu_kit
