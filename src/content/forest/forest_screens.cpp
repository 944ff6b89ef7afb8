/*
 * Builds the level's controller object, then the HUD and every page under one layer, and only then
 * connects them, because the wiring needs components and elements that already exist. The task
 * script, timer and play area share the controller; clicks from the HUD, the pause page and the
 * briefing are bound to behaviours here. The kill counter comes in from the dinosaur, so that has
 * to be built before the screens.
 */
#include "content/forest/forest_screens.h"

#include <array>
#include <string>

#include "content/forest/forest_hud.h"
#include "content/level_ui/level_pages.h"
#include "content/level_ui/mission_icons.h"
#include "content/level_ui/outcome_pages.h"
#include "content/level_ui/page_kit.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "forest/dino_collider_f.h"
#include "forest/forest_levels.h"
#include "forest/forest_missionpage.h"
#include "forest/forest_target_board.h"
#include "forest/forest_task_script.h"
#include "level/game_timer_handler.h"
#include "level/play_area.h"
#include "menu/menu_script.h"

namespace content {

using namespace pages;
namespace c = pages::colours;
using level::MissionIcon;

namespace {

constexpr eng::vec4 kForestGreen{0.25f, 0.58f, 0.25f, 1};

// Pointers to the briefing's elements, carried from the building step to the wiring step. The
// objects are created in the world; this struct doesn't own them.
struct BriefingParts {
  eng::GameObject* root = nullptr;
  eng::GameObject* card = nullptr;
  eng::ui::Text* title = nullptr;
  eng::ui::Text* time = nullptr;
  std::array<eng::GameObject*, ForestMissionpage::kRows> rows{};
  eng::GameObject* continueButton = nullptr;
};

// The title, rows and time start without text and the row icons start with a clear sprite.
// wireBriefing later hands these elements to the page's behaviour along with the task script.
BriefingParts buildBriefing(eng::World& world, eng::GameObject& layer) {
  BriefingParts page;
  page.root = &pageRoot(world, &layer, "MissionPage", true);
  backdrop(world, *page.root);
  const Card made = card(world, *page.root, "MissionCard", {{0.22f, 0.10f}, {0.78f, 0.92f}},
                         kForestGreen, "THE HUNT");
  page.card = made.root;
  picture(world, *made.header, "MissionBadge", missionIcon(MissionIcon::Dino),
          {{0.03f, 0.08f}, {0.14f, 0.92f}});
  page.title = &textOf(addText(world, made.root, "Title_txt", "", {{0.04f, 0.70f}, {0.96f, 0.78f}},
                               {.size = 30, .colour = c::kGold, .bold = true}));
  for (std::size_t i = 0; i < page.rows.size(); ++i) {
    // Rows are 0.075 tall on a pitch of 0.085, leaving a gap of 0.01. Row 0 covers 0.615 to 0.69
    // of the card and a fifth row would cover 0.275 to 0.35, still above the time line, which ends
    // at 0.25.
    const float top = 0.69f - static_cast<float>(i) * 0.085f;
    eng::GameObject& icon = picture(world, *made.root, "BriefRow" + std::to_string(i),
                                    clearSprite(), {{0.10f, top - 0.075f}, {0.17f, top}});
    // The line is a child of the icon, so hiding or moving the icon takes the text with it. Its
    // fractions are of the icon's width of 0.07, which is why they pass 1: the text runs from
    // about 0.19 to 0.77 across the card.
    leftText(world, icon, "MissionLine", "", {{1.3f, 0}, {9.5f, 1}},
             {.size = 28, .colour = c::kText, .bold = true});
    page.rows[i] = &icon;
  }
  page.time =
      &textOf(addText(world, made.root, "MissionTime_txt", "", {{0.04f, 0.18f}, {0.96f, 0.25f}},
                      {.size = 30, .colour = c::kSoftText, .bold = true}));
  // Direct child of the page: continuing hides the button's parent.
  page.continueButton = &pillButton(world, *page.root, "MissionContinue", "LET'S HUNT!",
                                    {{0.36f, 0.13f}, {0.64f, 0.23f}}, c::kGreen, 34);
  return page;
}

// The icon of each forest kind, in kind order.
std::vector<eng::TextureRef> kindIcons() {
  std::vector<eng::TextureRef> icons;
  for (const forest::Kind kind : forest::kKinds) {
    switch (kind) {
      case forest::Kind::Stag:
        icons.push_back(missionIcon(MissionIcon::Stag));
        break;
      case forest::Kind::Zebra:
        icons.push_back(missionIcon(MissionIcon::Zebra));
        break;
      case forest::Kind::Tree:
        icons.push_back(missionIcon(MissionIcon::Tree));
        break;
      case forest::Kind::Sheep:
        icons.push_back(missionIcon(MissionIcon::Sheep));
        break;
      case forest::Kind::Bear:
        icons.push_back(missionIcon(MissionIcon::Bear));
        break;
      case forest::Kind::Cow:
        icons.push_back(missionIcon(MissionIcon::Cow));
        break;
      // The remaining kinds share the dinosaur's picture. Pushing an entry for them as well keeps
      // one icon per kind, so the positions of later kinds don't shift.
      default:
        icons.push_back(missionIcon(MissionIcon::Dino));
        break;
    }
  }
  return icons;
}

// Gives the page's behaviour its task source, texts, icons and the lists of objects it works on.
// The rows go into two lists, both in top-to-bottom order, so an index means the same row in each.
void wireBriefing(const BriefingParts& page, ForestTaskScript& tasks) {
  auto& mission = page.root->addComponent<ForestMissionpage>();
  mission.Tasks = tasks;
  mission.Title_txt = page.title;
  mission.MissionTime_txt = page.time;
  for (eng::GameObject* row : page.rows) mission.MissionsObj_ui.emplace_back(row);
  mission.KindIcons = kindIcons();
  mission.movefrom_obj = {page.card};
  mission.scalefrom_obj = {page.continueButton};
  for (eng::GameObject* row : page.rows) mission.fromLeft_obj.emplace_back(row);
  // The list holds game objects, so the text component is turned back into the object that carries
  // it.
  mission.fromDown_obj = {&page.time->gameObject()};
  page.continueButton->getComponent<eng::ui::Button>()->bindClick(mission,
                                                                  &ForestMissionpage::ButtonClicks);
}

// Puts the three level behaviours on one object. buildForestScreens fetches the task script and
// play area from it and dereferences them without a check, so both must be added here.
eng::GameObject& buildController(eng::World& world, int level) {
  eng::GameObject& controller = eng::createObject(world, "LevelController");
  // The level number is set as soon as the script is added, before the timer and play area join
  // it.
  controller.addComponent<ForestTaskScript>().CurrentLevel = level;
  controller.addComponent<GameTimerHandler>();
  controller.addComponent<PlayArea>();
  return controller;
}

}  // namespace

ForestScreens buildForestScreens(eng::World& world, int level, DinoCollider_F& kills) {
  eng::behaviourClassOf<MenuScript>();  // its statics show in the state dump of a level too
  ForestScreens screens;
  eng::GameObject& controller = buildController(world, level);
  screens.controller = &controller;
  auto& tasks = *controller.getComponent<ForestTaskScript>();
  auto& area = *controller.getComponent<PlayArea>();

  eng::GameObject& layer = pageRoot(world, nullptr, "LevelUi", true);
  screens.layer = &layer;
  const ForestHud hud = buildForestHud(world, layer);
  eng::GameObject& pause = buildPausePage(world, layer);
  const BriefingParts briefing = buildBriefing(world, layer);
  screens.briefing = briefing.root;
  const FailPopups popups = buildFailPopups(world, layer);
  const ResultPage complete = buildLevelCompletePage(world, layer);
  const ResultPage failed = buildLevelFailedPage(world, layer);

  // The same target line also goes to the target board below, so two behaviours hold it; a change
  // to how either uses the text must allow for the other.
  area.Text_TargetCount = hud.targetLine;
  area.Text_TargetDone = hud.targetDone;
  area.MissionsTask = controller;
  // The popups and both result pages are local structs passed by address, so those addresses are
  // good only until this function returns. The pause page is an object in the world and lives on.
  wireOutcomePages(world, controller, *hud.timer, {&pause, &popups, &complete, &failed});
  kills.Text_ScoreInGame = hud.score;
  wireBriefing(briefing, tasks);
  // The board sits on the HUD's root and links the tasks and the kill counter to the HUD's rows,
  // which are added in the order the HUD stores them.
  auto& board = hud.root->addComponent<ForestTargetBoard>();
  board.Tasks = tasks;
  board.Kills = kills;
  board.TargetLine = hud.targetLine;
  for (eng::ui::Text* row : hud.rows) board.Rows.emplace_back(row);

  // The HUD's pause button and the pause page's Home button both call the one play area on the
  // controller.
  hud.pause->getComponent<eng::ui::Button>()->bindClick(area, &PlayArea::PauseClick);
  withButton(pause, "Home_btn",
             [&](eng::ui::Button& b) { b.bindClick(area, &PlayArea::HomePage); });
  // Giving up goes through the city's level controller; the forest has none. Home moves up into
  // its place.
  eng::Transform* giveUp = pause.transform().find("retryLevel");
  eng::Transform* home = pause.transform().find("Home_btn");
  // Both buttons must be found before anything changes. With only one present the page stays as
  // built, so retryLevel is never hidden without Home taking its place.
  if (giveUp && home) {
    const eng::ui::Element& gap = eng::ui::element(giveUp->gameObject());
    // Copying both anchors gives Home the other button's size as well as its position.
    eng::ui::element(home->gameObject()).placeInFractions(gap.anchorMin(), gap.anchorMax());
    giveUp->gameObject().setActive(false);
  }
  return screens;
}

}  // namespace content
