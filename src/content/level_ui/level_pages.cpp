/*
 * Assembles the object trees of a level's pages from a shared kit: a page root, in nearly all of
 * them a backdrop and a card, then pictures, texts and buttons. Boxes are pairs of corners in
 * fractions of the parent, with y growing upwards, so the same numbers mean different places under
 * a page, a card or an icon. Clicks are not bound here; the builders return a root, or a struct of
 * non-owning pointers to the elements that later code fills, moves or binds. Object names serve as
 * lookup keys for that code, so renaming one breaks its binding even though the label stays the
 * same.
 */
#include "content/level_ui/level_pages.h"

#include <array>
#include <string>

#include "content/level_ui/mission_icons.h"
#include "content/level_ui/page_kit.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {

using namespace pages;
namespace c = pages::colours;
using eng::vec2;

namespace {

// A key as the help texts show it: gold among white words.
std::string key(const char* name) {
  // The tag is closed again at once, so the pieces can be joined with plain text without the gold
  // running on.
  return std::string("<color=#FFCC33FF>") + name + "</color>";
}

// What the keyboard and the mouse do; the touch controls are on the help page's tips.
const std::array<std::string, 3>& keyHelpLines() {
  // Joined once, on the first call; later calls return the same array, so the reference stays
  // valid.
  static const std::array<std::string, 3> lines{
      key("W A S D") + " walk and turn  \u00b7  " + key("Shift") + " runs  \u00b7  " +
          key("Space") + " jumps",
      key("Up") + " / " + key("Down") + " walk ahead, back up  \u00b7  " + key("F") +
          " fires  \u00b7  " + key("R") + " roars",
      "Drag the mouse to swing the view  \u00b7  " + key("Esc") + " pauses  \u00b7  " +
          key("Enter") + " goes on",
  };
  return lines;
}

const std::string& keyBriefingLine() {
  static const std::string line = key("W A S D") + " move  " + key("Shift") + " run  " +
                                  key("Space") + " jump  " + key("F") + " fire  " + key("R") +
                                  " roar  " + key("Esc") + " pause";
  return line;
}

// A briefing row: the icon image with the line as its first child, on a faint plate.
eng::GameObject& briefingRow(eng::World& world, eng::GameObject& card, int index) {
  // Rows step down from 0.72 to 0.39 for index 3. That last icon ends at 0.295, exactly where the
  // mission time's box begins, so a fifth row would not fit.
  const float top = 0.72f - static_cast<float>(index) * 0.11f;
  // A clear sprite holds the place until the mission's own icon is set.
  eng::GameObject& icon = picture(world, card, "BriefRow" + std::to_string(index), clearSprite(),
                                  {{0.08f, top - 0.095f}, {0.16f, top - 0.005f}});
  // The box is in icon widths, past the icon's right edge: 1.25 to 10.5 widths of 0.08 run from
  // 0.18 to 0.92 of the card. The line has to be created before the plate, because the mission
  // line is expected on child 0.
  leftText(world, icon, "MissionLine", "", {{1.25f, 0}, {10.5f, 1}},
           {.size = 30, .colour = c::kText, .bold = true});
  // The plate goes with the row when an unused row is removed.
  addPanel(world, &icon, "BriefPlate", {{-0.25f, -0.06f}, {10.75f, 1.06f}}, {1, 1, 1, 0.05f}, 16);
  return icon;
}

}  // namespace

BriefingPage buildBriefingPage(eng::World& world, eng::GameObject& layer) {
  BriefingPage page;
  page.root = &pageRoot(world, &layer, "MissionPage");
  backdrop(world, *page.root);
  const Card made = card(world, *page.root, "MissionCard", {{0.20f, 0.12f}, {0.80f, 0.90f}},
                         c::kOrange, "MISSION");
  page.card = made.root;
  // Parented to the header strip, so these fractions are of the strip and not of the card.
  picture(world, *made.header, "MissionBadge", missionIcon(level::MissionIcon::Dino),
          {{0.03f, 0.08f}, {0.14f, 0.92f}});
  // The count matches the size of `BriefingPage::rows`, and index order is the order from top to
  // bottom.
  for (int i = 0; i < 4; ++i)
    page.rows[static_cast<std::size_t>(i)] = &briefingRow(world, *made.root, i);
  // Left empty here; the mission page receives this pointer and supplies the text.
  page.time =
      &textOf(addText(world, made.root, "MissionTime_txt", "", {{0.04f, 0.225f}, {0.96f, 0.295f}},
                      {.size = 30, .colour = c::kSoftText, .bold = true}));
  // The text is fixed, so no pointer is kept. Its lower edge at 0.17 leaves room for the button,
  // which is placed in page fractions and reaches up to about 0.15 of the card.
  addText(world, made.root, "MissionKeys", keyBriefingLine(), {{0.02f, 0.17f}, {0.98f, 0.225f}},
          {.size = 21, .colour = c::kSoftText, .bold = true});
  // Direct child of the page: continuing hides the button's parent.
  page.continueButton = &pillButton(world, *page.root, "MissionContinue", "LET'S STOMP!",
                                    {{0.36f, 0.14f}, {0.64f, 0.24f}}, c::kGreen, 34);
  return page;
}

eng::GameObject& buildHelpPage(eng::World& world, eng::GameObject& layer) {
  eng::GameObject& page = pageRoot(world, &layer, "HelpPage");
  backdrop(world, page);
  const Card made =
      card(world, page, "HelpCard", {{0.14f, 0.09f}, {0.86f, 0.91f}}, c::kBlue, "HOW TO PLAY");
  struct Tip {
    level::MissionIcon icon;
    const char* text;
  };
  // Icon and sentence are paired by entry, and the loop below runs over exactly three of them.
  const Tip tips[] = {
      {level::MissionIcon::Dino, "Drag the stick to stomp around, tap JUMP to leap"},
      {level::MissionIcon::Tanker,
       "Smash every target on the mission list before the clock runs out"},
      {level::MissionIcon::Soldier, "Soldiers and tanks fight back: hold FIRE, watch your health"},
  };
  for (int i = 0; i < 3; ++i) {
    // Tops fall at 0.77, 0.657 and 0.544. The last plate ends at 0.444, just above the keyboard
    // plate's top at 0.43.
    const float top = 0.77f - static_cast<float>(i) * 0.113f;
    addPanel(world, made.root, "TipPlate" + std::to_string(i), {{0.04f, top - 0.10f}, {0.96f, top}},
             c::kPlate, 16);
    // Icon and text are siblings of the plate, not children, so their boxes use card fractions.
    // The plate is created first to lie beneath them.
    picture(world, *made.root, "TipIcon" + std::to_string(i), missionIcon(tips[i].icon),
            {{0.06f, top - 0.092f}, {0.13f, top - 0.008f}});
    leftText(world, *made.root, "Tip" + std::to_string(i), tips[i].text,
             {{0.16f, top - 0.10f}, {0.95f, top}}, {.size = 25, .colour = c::kText});
  }
  // On a desktop the same moves are on the keys.
  eng::GameObject& keys =
      addPanel(world, made.root, "KeysPlate", {{0.04f, 0.165f}, {0.96f, 0.43f}}, c::kPlate, 16);
  addText(world, &keys, "KeysTitle", "ON A KEYBOARD", {{0, 0.76f}, {1, 0.98f}},
          {.size = 22, .colour = c::kSoftText, .bold = true});
  // Fractions of the keyboard plate: the three lines end at 0.52, 0.275 and 0.03. The count
  // follows the array, but a fourth line would hang below the plate.
  for (std::size_t i = 0; i < keyHelpLines().size(); ++i) {
    const float top = 0.76f - static_cast<float>(i) * 0.245f;
    addText(world, &keys, "KeysLine" + std::to_string(i), keyHelpLines()[i],
            {{0.02f, top - 0.24f}, {0.98f, top}}, {.size = 25, .colour = c::kText, .bold = true});
  }
  // The name is spelled as level_screens.cpp looks it up, lower-case c included.
  pillButton(world, page, "HelpcloseBtn", "GOT IT!", {{0.38f, 0.10f}, {0.62f, 0.19f}}, c::kGreen,
             34);
  return page;
}

eng::GameObject& buildPausePage(eng::World& world, eng::GameObject& layer) {
  eng::GameObject& page = pageRoot(world, &layer, "PausePage");
  backdrop(world, page);
  // The returned card is dropped on purpose: the buttons hang on the page itself, so that hiding a
  // button's parent hides the whole page and not just the card.
  card(world, page, "PauseCard", {{0.32f, 0.12f}, {0.68f, 0.88f}}, c::kPurple, "PAUSED");
  pillButton(world, page, "ResumeBtn", "RESUME", {{0.37f, 0.55f}, {0.63f, 0.65f}}, c::kGreen);
  // The button below this one is named retryLevel but reads GIVE UP. The name is what the binding
  // code searches for, so a change of label must leave it alone.
  pillButton(world, page, "RestartBtn", "RESTART", {{0.37f, 0.42f}, {0.63f, 0.52f}}, c::kOrange);
  // These two hide their parent, the page, before they act.
  pillButton(world, page, "retryLevel", "GIVE UP", {{0.37f, 0.29f}, {0.63f, 0.39f}}, c::kRed);
  pillButton(world, page, "Home_btn", "HOME", {{0.37f, 0.16f}, {0.63f, 0.26f}}, c::kBlue);
  return page;
}

LegendMapPage buildLegendMapPage(eng::World& world, eng::GameObject& layer) {
  LegendMapPage page;
  page.root = &pageRoot(world, &layer, "LegendMap");
  eng::GameObject& root = *page.root;
  // Slightly see-through, so the bars below meet edge to edge; an overlap would show as a darker
  // patch.
  const eng::vec4 frame{0.07f, 0.09f, 0.14f, 0.96f};
  // A frame of four bars; the middle stays clear for the map camera.
  addPanel(world, &root, "FrameTop", {{0, 0.87f}, {1, 1}}, frame);
  addPanel(world, &root, "FrameBottom", {{0, 0}, {1, 0.09f}}, frame);
  addPanel(world, &root, "FrameLeft", {{0, 0.09f}, {0.06f, 0.87f}}, frame);
  addPanel(world, &root, "FrameRight", {{0.94f, 0.09f}, {1, 0.87f}}, frame);
  addText(world, &root, "LegendTitle", "CITY MAP", {{0.3f, 0.88f}, {0.7f, 0.99f}},
          {.size = 46, .colour = c::kGold, .bold = true});
  // The legend sits within the bottom bar, below 0.09, and so stays off the map.
  picture(world, root, "LegendYou", arrowSprite(), {{0.08f, 0.015f}, {0.11f, 0.075f}});
  leftText(world, root, "LegendYouText", "You", {{0.12f, 0.0f}, {0.3f, 0.09f}},
           {.size = 26, .colour = c::kText, .bold = true});
  // Beside the banner's strip rather than under it.
  leftText(world, root, "LegendHint", "The clock stops while the map is open",
           {{0.71f, 0.0f}, {0.96f, 0.09f}}, {.size = 19, .colour = c::kSoftText});
  // Invisible, and exactly the size of the opening between the bars. Its box tells the minimap
  // viewport where the full map goes, so the two sets of numbers must change together.
  page.mapArea =
      &addPanel(world, &root, "legendMap_btn", {{0.06f, 0.09f}, {0.94f, 0.87f}}, {0, 0, 0, 0});
  // The button takes the press and release that start and stop dragging the map.
  page.mapArea->addComponent<eng::ui::Button>();
  // Lies in the top bar above 0.87, clear of the map area, so pressing it does not begin a drag.
  pillButton(world, root, "closeBtnPause", "CLOSE", {{0.82f, 0.895f}, {0.97f, 0.975f}}, c::kRed,
             28);
  return page;
}

FailPopups buildFailPopups(eng::World& world, eng::GameObject& layer) {
  FailPopups popups;
  // Has to be set before the lambda below runs, which parents each popup to it. The single
  // backdrop serves both popups.
  popups.layer = &pageRoot(world, &layer, "FailPopups");
  backdrop(world, *popups.layer);
  // Builds one popup; the two differ in object name, offer text, and the continue button's name
  // and colour.
  const auto popup = [&](const char* name, const char* offer, const char* continueName,
                         eng::vec4 colour) {
    eng::GameObject& root = pageRoot(world, popups.layer, name, true);
    card(world, root, std::string(name) + "Card", {{0.28f, 0.16f}, {0.72f, 0.84f}}, c::kRed,
         "OH NO!");
    addText(world, &root, "Offer", offer, {{0.30f, 0.40f}, {0.70f, 0.50f}},
            {.size = 28, .colour = c::kSoftText});
    // The button's name tells the two offers apart, since the label is the same on both.
    pillButton(world, root, continueName, "CONTINUE  +60s", {{0.34f, 0.28f}, {0.66f, 0.38f}},
               colour);
    // Both popups use this name, so a search for it has to start from the popup's own root.
    pillButton(world, root, "ClosePopupBtn", "NO THANKS", {{0.39f, 0.19f}, {0.61f, 0.26f}},
               c::kGrey, 26);
    // Points at the object made by `pageRoot`, not at a local, so it outlives the call.
    return &root;
  };
  popups.first =
      popup("PopUpLevelFail", "Keep stomping: one free minute!", "ContinueFree", c::kGreen);
  popups.second =
      popup("PopUpLevel2Fail", "Watch a video for one more minute", "WatchVideo", c::kOrange);
  // One message for both popups, drawn over whichever is up.
  popups.message =
      &textOf(addText(world, popups.layer, "Failmsg_txt", "", {{0.3f, 0.54f}, {0.7f, 0.66f}},
                      {.size = 64, .colour = {1, 0.35f, 0.3f, 1}, .bold = true}));
  return popups;
}

ResultPage buildLevelCompletePage(eng::World& world, eng::GameObject& layer) {
  ResultPage page;
  page.root = &pageRoot(world, &layer, "LevelCompletePage");
  backdrop(world, *page.root);
  const Card made = card(world, *page.root, "CompleteCard", {{0.25f, 0.08f}, {0.75f, 0.92f}},
                         c::kGreen, "LEVEL COMPLETE!");
  page.card = made.root;
  // A transparent group, so the entrance can move the three stars as one part.
  eng::GameObject& stars =
      addPanel(world, made.root, "Stars", {{0.2f, 0.62f}, {0.8f, 0.79f}}, {0, 0, 0, 0});
  for (int i = 0; i < 3; ++i) {
    // Left edges at 0.06, 0.37 and 0.68 with a width of 0.26 leave an equal margin of 0.06 on both
    // sides.
    const float x = 0.06f + static_cast<float>(i) * 0.31f;
    // Raises the middle star by a tenth of the group, so its top just touches the group's edge at
    // 1.0.
    const float lift = i == 1 ? 0.1f : 0;
    picture(world, stars, "Star" + std::to_string(i), starSprite(),
            {{x, 0.0f + lift}, {x + 0.26f, 0.9f + lift}});
  }
  // Label and value come as a pair; only the value's text is kept, for the amount to be written
  // later.
  page.levelPart = &textOf(valueRow(world, *made.root, "LevelScore", "Level reward",
                                    {{0.07f, 0.50f}, {0.93f, 0.59f}}, c::kText));
  page.scorePart = &textOf(valueRow(world, *made.root, "Coinsearned", "Damage bonus",
                                    {{0.07f, 0.40f}, {0.93f, 0.49f}}, c::kText));
  page.reward = &textOf(valueRow(world, *made.root, "RewardCoins", "Total reward",
                                 {{0.07f, 0.29f}, {0.93f, 0.39f}}, c::kGold, 34));
  eng::GameObject& wallet =
      addPanel(world, made.root, "Wallet", {{0.3f, 0.20f}, {0.7f, 0.27f}}, {0, 0, 0, 0.35f}, 18);
  picture(world, wallet, "WalletCoin", coinSprite(), {{0.04f, 0.1f}, {0.2f, 0.9f}});
  page.wallet = &textOf(addText(world, &wallet, "CoinsTxt", "0", {{0.22f, 0}, {0.96f, 1}},
                                {.size = 32, .colour = c::kGold, .bold = true}));
  // Both result pages use one order: the large picture, the right button, the left button, then
  // the lower element. Code that picks parts by index can treat the pages alike. The braces also
  // fix the order in which the two buttons are created.
  page.parts = {&stars,
                &pillButton(world, *page.root, "Nextlevel", "NEXT LEVEL",
                            {{0.51f, 0.12f}, {0.72f, 0.21f}}, c::kGreen),
                &pillButton(world, *page.root, "charaselect", "DINOSAURS",
                            {{0.28f, 0.12f}, {0.49f, 0.21f}}, c::kBlue),
                &wallet};
  return page;
}

// Fills the same struct as the complete page but leaves its four text pointers null, so code
// shared by both pages must test them before use.
ResultPage buildLevelFailedPage(eng::World& world, eng::GameObject& layer) {
  ResultPage page;
  page.root = &pageRoot(world, &layer, "LevelFailPage");
  backdrop(world, *page.root);
  const Card made = card(world, *page.root, "FailCard", {{0.28f, 0.14f}, {0.72f, 0.86f}}, c::kRed,
                         "LEVEL FAILED");
  page.card = made.root;
  // Kept as a reference because it becomes the first entry of `parts`, the place the stars take on
  // the other page.
  eng::GameObject& face =
      picture(world, *made.root, "FailDino", missionIcon(level::MissionIcon::Dino),
              {{0.36f, 0.46f}, {0.64f, 0.76f}});
  eng::GameObject& line =
      addText(world, made.root, "FailLine", "The city survived... this time!",
              {{0.05f, 0.32f}, {0.95f, 0.44f}}, {.size = 30, .colour = c::kSoftText, .bold = true});
  page.parts = {
      &face,
      &pillButton(world, *page.root, "Retrylevel", "TRY AGAIN", {{0.51f, 0.19f}, {0.70f, 0.28f}},
                  c::kOrange),
      &pillButton(world, *page.root, "Home", "HOME", {{0.30f, 0.19f}, {0.49f, 0.28f}}, c::kBlue),
      &line};
  return page;
}

// Returns just the root, as nothing on this page is filled in later; the close button is found by
// name.
eng::GameObject& buildMissionCompletePage(eng::World& world, eng::GameObject& layer) {
  eng::GameObject& page = pageRoot(world, &layer, "MissionCompletePage");
  backdrop(world, page);
  const Card made = card(world, page, "MissionDoneCard", {{0.27f, 0.22f}, {0.73f, 0.78f}}, c::kGold,
                         "MISSION COMPLETE!");
  picture(world, *made.root, "MissionDoneStar", starSprite(), {{0.38f, 0.42f}, {0.62f, 0.76f}});
  addText(world, made.root, "MissionDoneLine", "Targets down. More are on the way!",
          {{0.05f, 0.26f}, {0.95f, 0.40f}}, {.size = 28, .colour = c::kSoftText, .bold = true});
  // In page fractions: 0.26 to 0.34 is about 0.07 to 0.21 of the card, below the sentence that
  // starts at 0.26 of it.
  pillButton(world, page, "CloseMissionBtn", "CONTINUE", {{0.40f, 0.26f}, {0.60f, 0.34f}},
             c::kGreen);
  return page;
}

}  // namespace content
