// The level page: the card of the level shown (picture, missions, reward, lock, PLAY) with the
// arrows that step through the levels, and along the bottom, above the banner strip, a strip of
// all fifteen levels that the finger can drag: done, current and locked at a glance.

#include <algorithm>
#include <string>
#include <vector>

#include "content/menu/drag_strips.h"
#include "content/menu/menu_icons.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_pages.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_table.h"
#include "menu/level_scroll.h"
#include "menu/level_scroll2.h"
#include "menu/level_selection_page.h"
#include "menu/menu_script.h"
#include "state/my_gameprefs.h"

namespace content {

using namespace menu_kit;
namespace c = pages::colours;
using eng::vec4;

namespace {

// Tiles repeat every 104 + 14 = 118 canvas units. Both levelTile's placing and the strip length in
// buildLevelStrip use this pair, so a new size moves the tiles and the drag limit together.
constexpr float kTileWidth = 104;
constexpr float kTileGap = 14;
// The width of the window both strips are dragged behind, in canvas units. Their travel is the
// content length less this, so it has to agree with the width the page is laid out at.
constexpr float kCanvasWidth = 1280;

// A wide band of lit towers behind the card, twice the screen's width. Painted pixel by pixel:
// hundreds of windows are too many for the icon painter's whole-image passes.
const eng::TextureRef& skylineSprite() {
  static const eng::TextureRef sprite = [] {
    constexpr int kWidth = 512;
    constexpr int kHeight = 128;
    constexpr int kTower = 22;
    // Starting from all zeros leaves the sky and the gaps fully transparent, so the page's
    // backdrop shows between the towers.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth * kHeight * 4), 0);
    for (int x = 0; x < kWidth; ++x) {
      const int tower = x / kTower;
      const int inTower = x % kTower;
      if (inTower >= kTower - 3) continue;  // the gap between towers
      // The roof row, counted down from the top of the image. The remainder is 0 to 10, so roofs
      // lie between row 30 and row 90 in steps of 6: tower 0 gives 30, tower 1 gives 37 % 11 = 4
      // and so 54. Being pure arithmetic, the skyline is the same in every run.
      const int top = 30 + (tower * 37) % 11 * 6;
      for (int y = top; y < kHeight; ++y) {
        // Windows are 3 pixels wide in every 6 and 4 tall in every 9, counted from the tower's own
        // left edge and roof. A wall of 19 columns thus holds three of them, at 2-4, 8-10 and
        // 14-16, and the lowest six rows stay plain wall.
        const bool window = inTower % 6 >= 2 && inTower % 6 < 5 && (y - top) % 9 >= 3 &&
                            (y - top) % 9 < 7 && y < kHeight - 6;
        // Worked out per pixel, not per window: about one window pixel in five falls back to the
        // wall colour, which speckles the light.
        const bool lit = window && (x * 7 + y * 3) % 5 != 0;
        const std::size_t i =
            (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        const glm::u8vec4 colour =
            lit ? glm::u8vec4(242, 204, 115, 230) : glm::u8vec4(41, 48, 77, 255);
        rgba[i] = colour.r;
        rgba[i + 1] = colour.g;
        rgba[i + 2] = colour.b;
        rgba[i + 3] = colour.a;
      }
    }
    return std::make_shared<eng::Texture>(kWidth, kHeight, std::move(rgba));
  }();
  return sprite;
}

// The band moves while the touch area, a child of the page and not of the band, stays over the
// visible screen. The strip component sits on the page too and reaches the band through
// DragableObj, which must be set before setTravel reads the resting position from it.
void buildSkyline(eng::World& world, eng::GameObject& page) {
  eng::GameObject& band =
      strips::stripHolder(world, page, "SkylineStrip", {{0, 0.26f}, {2, 0.66f}});
  pages::picture(world, band, "Skyline", skylineSprite(), {});
  auto& strip = page.addComponent<LevelScroll2>();
  strip.Is_LevelSel2 = true;
  strip.DragableObj = band;
  strips::touchArea(world, page, {{0, 0.26f}, {1, 0.66f}}, strip);
  // The band is two screens wide and one is in view, so 2 x 1280 - 1280 = 1280 units remain to
  // scroll.
  strips::setTravel(strip, 0, kCanvasWidth);
}

// One tile of the level strip: its number, and a star when done or a padlock when locked.
void levelTile(eng::World& world, eng::GameObject& row, int level, int open) {
  const float x = kTileGap + static_cast<float>(level - 1) * (kTileWidth + kTileGap);
  const bool done = level < open;
  const bool locked = level > open;
  const vec4 colour = locked ? c::kGrey : done ? c::kGreen : c::kOrange;
  eng::GameObject& tile = addPanel(world, &row, "LevelTile" + std::to_string(level),
                                   {{0, 0.06f}, {0, 0.94f}}, colour, 18);
  // The tile's left and right fractions coincide, so its width comes from here, while the height
  // follows the row and needs no extra. With the pivot on the left edge, x is where the tile
  // begins: 14 for level 1, 132 for level 2.
  eng::ui::element(tile).setSize({kTileWidth, 0});
  eng::ui::element(tile).setPivot({0, 0.5f});
  eng::ui::element(tile).setAnchoredPosition({x, 0});
  // The tile is for show: it takes no presses, leaving them to the touch area that starts the
  // drag.
  tile.getComponent<eng::ui::Image>()->setRaycastTarget(false);
  addText(world, &tile, "Number", std::to_string(level), {{0, 0.38f}, {1, 0.98f}},
          {.size = 44, .colour = c::kText, .bold = true});
  if (done || locked) {
    pages::picture(world, tile, "Mark", done ? pages::starSprite() : menu_icons::padlock(),
                   {{0.30f, 0.06f}, {0.70f, 0.44f}});
  } else {
    addText(world, &tile, "Mark", "NEXT", {{0, 0.04f}, {1, 0.40f}},
            {.size = 22, .colour = c::kText, .bold = true});
  }
}

// The saved count is read once, while building, and fixes the colours and marks given to the tiles
// here. The row has to be in place before setTravel, which takes its position at that moment as
// the near limit.
void buildLevelStrip(eng::World& world, eng::GameObject& page) {
  // A fresh install has no open-level count until the menu's first frame stores 1.
  const int open = std::max(1, eng::prefs().getInt(MyGameprefs::UnLckLevels1));
  addPanel(world, &page, "StripBand", {{0, 0.08f}, {1, 0.245f}}, {0.04f, 0.05f, 0.09f, 0.7f});
  eng::GameObject& row = strips::stripHolder(world, page, "LevelStrip", {{0, 0.085f}, {1, 0.24f}});
  for (int level = 1; level <= level::kLevelCount; ++level) levelTile(world, row, level, open);
  auto& strip = page.addComponent<LevelScroll>();
  strip.Is_LevelSel = true;
  strip.DragableObj = row;
  strips::touchArea(world, page, {{0, 0.085f}, {1, 0.24f}}, strip);
  // One leading gap plus a tile and gap per level: with fifteen levels 14 + 15 x 118 = 1784, so
  // the row travels 504 units and the last tile stops 14 short of the right edge. A row that fits
  // the screen gets a travel of 0 instead of a negative one.
  const float length = kTileGap + level::kLevelCount * (kTileWidth + kTileGap);
  strips::setTravel(strip, 0, std::max(0.0f, length - kCanvasWidth));
}

// A mission row: a plate (the row that shows or hides) with a bullet and the line.
eng::ui::Text& cardMissionRow(eng::World& world, eng::GameObject& card, int index) {
  // Rows step down by 0.12 of the card and are 0.10 tall, which leaves a gap of 0.02: row 0 spans
  // 0.60 to 0.70 and row 3 spans 0.24 to 0.34.
  const float top = 0.70f - static_cast<float>(index) * 0.12f;
  eng::GameObject& plate = addPanel(world, &card, "MissionRow" + std::to_string(index),
                                    {{0.54f, top - 0.10f}, {0.97f, top}}, c::kPlate, 14);
  pages::picture(world, plate, "Bullet", pages::starSprite(), {{0.02f, 0.15f}, {0.09f, 0.85f}});
  eng::GameObject& line = pages::leftText(world, plate, "MissionLine", "", {{0.12f, 0}, {0.98f, 1}},
                                          {.size = 25, .colour = c::kText, .bold = true});
  return textOf(line);
}

}  // namespace

// Builds the objects first and wires them last, because the page's behaviour needs references to
// nearly all of them. The controller receives the page, the picture, the reward and the mission
// labels; the behaviour receives the buttons, the labels and the groups that fly in.
void buildLevelPage(const MenuBuild& build) {
  eng::World& world = build.world;
  MenuScript& menu = build.menu;
  eng::GameObject& page = pages::pageRoot(world, &build.canvas, "LevelPage");
  menu.LevelSelection_Ui = page;
  addPanel(world, &page, "Backdrop", {}, {0.06f, 0.07f, 0.13f, 0.88f});
  buildSkyline(world, page);
  eng::GameObject& back = backButton(world, page, menu);
  eng::GameObject& heading =
      title(world, page, "Title", "SELECT LEVEL", {{0.25f, 0.87f}, {0.75f, 0.98f}}, 56, c::kGold);
  const CoinPill coins = coinPill(world, page, {{0.80f, 0.885f}, {0.985f, 0.97f}});

  // The card and its shadow fly in together.
  eng::GameObject& cardHolder =
      addPanel(world, &page, "LevelCardHolder", {{0.09f, 0.27f}, {0.91f, 0.855f}}, {0, 0, 0, 0});
  // The card's own title is left empty because the header gets a separate label below, which the
  // behaviour holds as MissionNum_txt.
  const pages::Card card = pages::card(world, cardHolder, "LevelCard", {}, c::kOrange, "");
  eng::GameObject& frame =
      addPanel(world, card.root, "PictureFrame", {{0.025f, 0.05f}, {0.50f, 0.78f}}, c::kGold, 16);
  // Starts with the clear sprite, so the gold frame is empty until a level picture is set through
  // Level_imge.
  eng::GameObject& picture = pages::picture(world, frame, "LevelPicture", pages::clearSprite(),
                                            {{0.02f, 0.025f}, {0.98f, 0.975f}});
  menu.Level_imge = *picture.getComponent<eng::ui::Image>();
  eng::GameObject& lock = addPanel(world, &frame, "LevelLock", {{0.2f, 0.2f}, {0.8f, 0.8f}},
                                   {0.05f, 0.05f, 0.08f, 0.72f}, 24);
  // The component is still needed: buttonOf(lock) below looks it up for the behaviour's button
  // list.
  lock.addComponent<eng::ui::Button>();  // a badge: pressing it does nothing
  pages::picture(world, lock, "Padlock", menu_icons::padlock(), {{0.32f, 0.34f}, {0.68f, 0.92f}});
  addText(world, &lock, "LockedLine", "LOCKED", {{0, 0.04f}, {1, 0.32f}},
          {.size = 40, .colour = c::kText, .bold = true});

  eng::GameObject& number = addText(world, card.header, "MissionNum_txt", "Mission 1", {},
                                    {.size = 50, .colour = c::kText, .bold = true});
  std::array<eng::ui::Text*, 4> rows{};
  for (int i = 0; i < 4; ++i)
    rows[static_cast<std::size_t>(i)] = &cardMissionRow(world, *card.root, i);
  eng::GameObject& reward =
      pages::leftText(world, *card.root, "Levelreward_txt", "", {{0.55f, 0.19f}, {0.97f, 0.27f}},
                      {.size = 30, .colour = c::kText, .bold = true});
  menu.Levelreward_txt = textOf(reward);
  eng::GameObject& play = pages::pillButton(world, *card.root, "LevelPlay", "PLAY",
                                            {{0.60f, 0.03f}, {0.92f, 0.17f}}, c::kGreen, 44);
  dispatchTo(play, menu);

  eng::GameObject& previous = iconButton(world, page, "prevLevel", menu_icons::leftArrow(),
                                         {{0.015f, 0.47f}, {0.075f, 0.61f}}, c::kBlue);
  dispatchTo(previous, menu);
  eng::GameObject& next = iconButton(world, page, "NextLevel", menu_icons::rightArrow(),
                                     {{0.925f, 0.47f}, {0.985f, 0.61f}}, c::kBlue);
  dispatchTo(next, menu);
  buildLevelStrip(world, page);

  auto& behaviour = page.addComponent<LevelSelectionPage>();
  // The list is positional: previous, next, lock, play. Keep this order when adding a button,
  // since the entries carry no other label here.
  behaviour.ClickButtons = {buttonOf(previous), buttonOf(next), buttonOf(lock), buttonOf(play)};
  behaviour.MissionNum_txt = textOf(number);
  for (std::size_t i = 0; i < 4; ++i) {
    behaviour.Missions_level[i] = *rows[i];
    // The controller writes the lines of the level being started into the same labels.
    menu.Missions_level[i] = *rows[i];
  }
  behaviour.CoinsTxt = *coins.label;
  // Each list names the objects for one kind of entrance. Only the outermost object is listed, as
  // its children travel with it: PLAY, the mission rows and the reward come in with cardHolder.
  // The skyline and the level strip are in none of the lists.
  behaviour.movefrom_obj = {heading};
  behaviour.fromLeft_obj = {back, previous};
  behaviour.scalefrom_obj = {*coins.root};
  behaviour.fromRight_obj = {cardHolder, next};
}

}  // namespace content
