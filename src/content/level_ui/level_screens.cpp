#include "content/level_ui/level_screens.h"

#include <array>
#include <string>

#include "camera/cam_script.h"
#include "camera/follow_dino_cam.h"
#include "content/camera/map_marks.h"
#include "content/hud/hud_kit.h"
#include "content/hud/hud_layout.h"
#include "content/level_ui/level_pages.h"
#include "content/level_ui/level_sounds.h"
#include "content/level_ui/minimap_viewport.h"
#include "content/level_ui/mission_icons.h"
#include "content/level_ui/outcome_pages.h"
#include "content/level_ui/page_kit.h"
#include "content/sounds/city_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/city_task_script.h"
#include "level/game_play_script.h"
#include "level/game_timer_handler.h"
#include "level/help_pop_up.h"
#include "level/level_fail_page.h"
#include "level/level_missionpage.h"
#include "level/level_page_keys.h"
#include "level/levelcompletepage.h"
#include "level/mission_panel_fit.h"
#include "level/play_area.h"
#include "menu/menu_script.h"

namespace content {

using namespace pages;
namespace c = pages::colours;
using eng::vec2;
using eng::vec3;

namespace {

// The mission panel: at the top right, narrow, and as tall as its rows.
constexpr float kPanelWidth = hud::kMissionWidth;
constexpr float kRowPitch = hud::kMissionRowPitch;
constexpr float kRowPadding = hud::kMissionPadding;
// The panel's local heights, folded and open (GamePlayScript slides it between them).
constexpr float kFoldedY = 18;
constexpr float kOpenY = 150;

constexpr eng::LayerMask kMapMask = eng::LayerMask{1} << kMapLayer;
constexpr eng::LayerMask kWorldMask = eng::kAllLayers & ~kMapMask;

// An element anchored at `anchor` of its parent with its pivot at `pivot`.
eng::GameObject& anchored(eng::World& world, eng::GameObject& parent, std::string name, vec2 anchor,
                          vec2 pivot, vec2 position, vec2 size) {
  return hud::anchoredAt(world, &parent, std::move(name), anchor, pivot, position, size);
}

struct LevelHud {
  eng::GameObject* root = nullptr;
  eng::ui::Text* timer = nullptr;
  eng::ui::Text* targetDone = nullptr;
  eng::GameObject* pause = nullptr;
  eng::GameObject* panel = nullptr;
  eng::GameObject* panelToggle = nullptr;
  std::array<eng::ui::Image*, 4> rows{};
  eng::GameObject* minimap = nullptr;
  eng::GameObject* camera = nullptr;
  eng::GameObject* zoom = nullptr;
};

// A HUD mission row: the icon, then a plate (child 0) and the line (child 1) to its right.
// MissionPanelFit stacks the rows in use from the panel's top.
eng::ui::Image& missionRow(eng::World& world, eng::GameObject& panel, int index) {
  const float y = -kRowPadding - static_cast<float>(index) * kRowPitch;
  eng::GameObject& row = anchored(world, panel, "MissionRow" + std::to_string(index), {0, 1},
                                  {0, 1}, {12, y}, {24, 24});
  auto& icon = row.addComponent<eng::ui::Image>();
  icon.setSprite(clearSprite());
  icon.setRaycastTarget(false);
  eng::GameObject& plate =
      anchored(world, row, "RowPlate", {1, 0.5f}, {0, 0.5f}, {8, 0}, {kPanelWidth - 64, 24});
  auto& plateImage = plate.addComponent<eng::ui::Image>();
  plateImage.setColor(c::kPlate);
  plateImage.setShape(eng::UiShape::RoundedRectangle);
  plateImage.setCornerRadius(10);
  plateImage.setRaycastTarget(false);
  eng::GameObject& line =
      anchored(world, row, "RowText", {1, 0.5f}, {0, 0.5f}, {16, 0}, {kPanelWidth - 76, 24});
  auto& text = line.addComponent<eng::ui::Text>();
  text.setFontSize(18);
  text.setBold(true);
  text.setAlignment(eng::HAlign::Left, eng::VAlign::Middle);
  return icon;
}

// Top right, under the score and the target count, clear of the street ahead and of the banner.
// Open, the panel hangs from its holder's top; folding slides it down by the difference of its
// two heights as it fades, and the tab beside the target count stays where it is.
void missionPanel(eng::World& world, eng::GameObject& hud, LevelHud& made) {
  eng::GameObject& holder =
      anchored(world, hud, "MissionPanelHolder", {1, 1}, {1, 0},
               {-hud::kMissionRight, -(hud::kMissionTop + kOpenY)}, {kPanelWidth, 0});
  eng::GameObject& panel =
      anchored(world, holder, "MissionPanel", {0.5f, 0}, {0.5f, 1}, {0, kOpenY}, {kPanelWidth, 0});
  auto& back = panel.addComponent<eng::ui::Image>();
  back.setColor({0.05f, 0.07f, 0.12f, 0.8f});
  back.setShape(eng::UiShape::RoundedRectangle);
  back.setCornerRadius(16);
  // Folded, the faded panel lies over the right thumb's buttons: presses go through it.
  back.setRaycastTarget(false);
  auto& fit = panel.addComponent<MissionPanelFit>();
  fit.RowPitch = kRowPitch;
  fit.Padding = kRowPadding;
  fit.FoldedY = kFoldedY;
  fit.OpenY = kOpenY;
  for (int i = 0; i < 4; ++i) {
    made.rows[static_cast<std::size_t>(i)] = &missionRow(world, panel, i);
    fit.Rows.emplace_back(made.rows[static_cast<std::size_t>(i)]->gameObject());
  }
  eng::GameObject& tab = hud::placeAt(world, &hud, "MissionToggle", hud::kMissionTab);
  auto& tabImage = tab.addComponent<eng::ui::Image>();
  tabImage.setColor(c::kOrange);
  tabImage.setShape(eng::UiShape::RoundedRectangle);
  tabImage.setCornerRadius(14);
  tab.addComponent<eng::ui::Button>();
  addText(world, &tab, "Label", "MISSIONS", {}, {.size = 20, .colour = c::kText, .bold = true});
  made.panel = &panel;
  made.panelToggle = &tab;
}

void minimapFrame(eng::World& world, eng::GameObject& hud, LevelHud& made) {
  eng::GameObject& frame = addPanel(world, &hud, "miniMap_btn", {}, {0, 0, 0, 0});
  hud::place(eng::ui::element(frame), hud::kMinimap);
  frame.addComponent<eng::ui::Button>();
  const eng::vec4 rim{0.95f, 0.95f, 1, 0.9f};
  addPanel(world, &frame, "RimTop", {{0, 0.985f}, {1, 1}}, rim);
  addPanel(world, &frame, "RimBottom", {{0, 0}, {1, 0.015f}}, rim);
  addPanel(world, &frame, "RimLeft", {{0, 0}, {0.015f, 1}}, rim);
  addPanel(world, &frame, "RimRight", {{0.985f, 0}, {1, 1}}, rim);
  eng::GameObject& tag = addPanel(world, &frame, "MapTag", {{0.25f, -0.11f}, {0.75f, -0.01f}},
                                  {0.05f, 0.07f, 0.12f, 0.8f}, 10);
  addText(world, &tag, "MapTagText", "MAP", {}, {.size = 20, .colour = c::kGold, .bold = true});
  made.minimap = &frame;
}

LevelHud buildLevelHud(eng::World& world, eng::GameObject& layer) {
  LevelHud made;
  eng::GameObject& hud = pageRoot(world, &layer, "LevelHud", true);
  made.root = &hud;
  eng::GameObject& timer = addPanel(world, &hud, "TimerPanel", {{0.415f, 0.895f}, {0.585f, 0.975f}},
                                    {0.05f, 0.07f, 0.12f, 0.8f}, 24);
  addPanel(world, &timer, "TimerShine", {{0.05f, 0.55f}, {0.95f, 0.9f}}, {1, 1, 1, 0.08f}, 14);
  made.timer = addText(world, &timer, "TimerTxt", "00 : 00", {},
                       {.size = 46, .colour = c::kText, .bold = true})
                   .getComponent<eng::ui::Text>();
  made.pause = &pillButton(world, hud, "PauseBtn", "II", {{0.595f, 0.897f}, {0.64f, 0.973f}},
                           c::kPurple, 30);
  made.targetDone =
      addText(world, &hud, "Text_TargetDone", "", {{0.8f, 0.70f}, {0.98f, 0.74f}}, {.size = 20})
          .getComponent<eng::ui::Text>();
  missionPanel(world, hud, made);
  minimapFrame(world, hud, made);
  made.camera = &pillButton(world, hud, "cameraBtn", "CAM", {}, c::kBlue, 24);
  hud::place(eng::ui::element(*made.camera), hud::kCamButton);
  made.zoom = &pillButton(world, hud, "ZoomBtn", "ZOOM", {}, c::kBlue, 22);
  hud::place(eng::ui::element(*made.zoom), hud::kZoomButton);
  return made;
}

struct MinimapRig {
  eng::GameObject* camera = nullptr;
  eng::GameObject* refLegend = nullptr;
  eng::GameObject* refSmall = nullptr;
  eng::GameObject* arrow = nullptr;
};

eng::Camera& topDownCamera(eng::GameObject& object, eng::LayerMask mask, float depth) {
  auto& camera = object.addComponent<eng::Camera>();
  camera.setOrthographic(true);
  camera.setOrthographicSize(80);
  camera.setNearClipPlane(1);
  camera.setFarClipPlane(1500);
  camera.setFog(false);
  camera.setShowFades(false);  // buildings the main view sees through stay solid on the map
  camera.setCullingMask(mask);
  camera.setDepth(depth);
  return camera;
}

// A top-down camera 800 units above the dinosaur, riding with it, with a second camera that
// draws the map marker over the map. The camera hangs under a pivot turned to face where the
// dinosaur walks (its +X), so the small map turns with the dinosaur and ahead is up.
MinimapRig buildMinimapRig(eng::World& world, eng::GameObject& dino) {
  MinimapRig rig;
  eng::GameObject& pivot = eng::createObject(world, "MiniMapPivot", &dino.transform());
  pivot.transform().setLocalEulerAngles({0, 90, 0});
  eng::GameObject& anchor = eng::createObject(world, "MiniMapAnchor", &pivot.transform());
  eng::GameObject& arrow = eng::createObject(world, "DinoArrow", &dino.transform());
  arrow.setLayer(kMapLayer);
  arrow.transform().setLocalPosition({0, 30, 0});
  arrow.transform().setLocalEulerAngles({90, 0, 0});
  auto& sprite = arrow.addComponent<eng::SpriteRenderer>(arrowSprite(), vec2(14));
  sprite.setBillboard(false);
  rig.arrow = &arrow;

  eng::GameObject& map = eng::createObject(world, "MiniMapCamera", &pivot.transform());
  map.transform().setLocalPosition({0, 800, 0});
  map.transform().setLocalEulerAngles({90, 0, 0});
  eng::Camera& view = topDownCamera(map, kWorldMask, 10);
  view.setClearMode(eng::ClearMode::Color);
  view.setBackgroundColor({0.16f, 0.22f, 0.18f, 1});
  eng::GameObject& marks = eng::createObject(world, "MiniMapMarkCamera", &map.transform());
  topDownCamera(marks, kMapMask, 11).setClearMode(eng::ClearMode::DepthOnly);
  map.addComponent<FollowDinoCam>().Target = anchor;
  rig.camera = &map;

  // Reference lenses: their masks are what the two views draw.
  const auto reference = [&](const char* name) -> eng::GameObject& {
    eng::GameObject& ref = eng::createObject(world, name);
    topDownCamera(ref, kWorldMask, -100).setEnabled(false);
    return ref;
  };
  rig.refLegend = &reference("RefMiniMap1");
  rig.refSmall = &reference("RefMiniMap2");
  return rig;
}

void wireBriefing(const BriefingPage& page, LevelMissionpage& mission) {
  fillMissionIcons(mission);
  mission.MissionTime_txt = page.time;
  for (eng::GameObject* row : page.rows) mission.MissionsObj_ui.emplace_back(row);
  mission.movefrom_obj = {page.card};
  mission.scalefrom_obj = {page.continueButton};
  // The rows ride in on the card they sit on, rather than sliding in from off it.
  mission.fromDown_obj = {&page.time->gameObject()};
  buttonOf(*page.continueButton).bindClick(mission, &LevelMissionpage::ButtonClicks);
}

}  // namespace

LevelScreens buildLevelScreens(eng::World& world, const LevelScreenLinks& links) {
  eng::behaviourClassOf<MenuScript>();  // its statics show in the state dump of a level too
  eng::GameObject& controller = *links.controller;
  auto& area = *controller.getComponent<PlayArea>();

  eng::GameObject& layer = pageRoot(world, nullptr, "LevelUi", true);
  const LevelHud hud = buildLevelHud(world, layer);
  const LegendMapPage legend = buildLegendMapPage(world, layer);
  eng::GameObject& missionDone = buildMissionCompletePage(world, layer);
  eng::GameObject& pause = buildPausePage(world, layer);
  const BriefingPage briefing = buildBriefingPage(world, layer);
  eng::GameObject& help = buildHelpPage(world, layer);
  const FailPopups popups = buildFailPopups(world, layer);
  const ResultPage complete = buildLevelCompletePage(world, layer);
  const ResultPage failed = buildLevelFailedPage(world, layer);
  const MinimapRig rig = buildMinimapRig(world, *links.dino);
  const LevelScreens screens{.layer = &layer,
                             .briefing = briefing.root,
                             .help = &help,
                             .pause = &pause,
                             .legendMap = legend.root,
                             .popups = popups.layer,
                             .complete = complete.root,
                             .failed = failed.root,
                             .missionComplete = &missionDone,
                             .minimapCamera = rig.camera};

  // The in-level screen controller and the timer.
  area.Text_TargetCount = links.targetLine;
  area.Text_TargetDone = hud.targetDone;
  area.MissionsTask = controller;
  area.MissionCompletePage = &missionDone;
  wireOutcomePages(world, controller, *hud.timer,
                   {.pause = &pause, .popups = &popups, .complete = &complete, .failed = &failed});

  wireBriefing(briefing, briefing.root->addComponent<LevelMissionpage>());

  // The level controller sits on the main camera: its zoom changes that camera.
  eng::Camera& mainCamera = *links.camera->getComponent<eng::Camera>();
  mainCamera.setCullingMask(kWorldMask);
  auto& play = links.camera->addComponent<GamePlayScript>();
  play.TaskObj = controller;
  play.NewPrelevelTask = briefing.root;
  play.MissionsOped = true;  // the panel starts open
  for (eng::ui::Image* row : hud.rows) play.MissionsObj_ui.emplace_back(row);
  if (auto* views = links.camera->getComponentInParent<CamScript>()) play.CamScriptObj = *views;
  play.LegendMapObj = legend.root;
  play.MinmapCam = rig.camera;
  play.RefMiniMap1 = rig.refLegend;
  play.RefMiniMap2 = rig.refSmall;
  play.DinoArrow = rig.arrow;
  play.pointerCam = mainCamera;
  auto& viewport = rig.camera->addComponent<MinimapViewport>();
  viewport.SmallFrame = hud.minimap;
  viewport.FullFrame = legend.mapArea;
  for (eng::GameObject* covered : {links.hudCanvas, hud.root}) {
    viewport.CoveredByFullMap.emplace_back(covered->addComponent<eng::ui::CanvasGroup>());
  }

  // After the level controller, so the briefing it opens is up when the help test runs.
  auto& helpPopUp = eng::createObject(world, "HelpPopUp").addComponent<HelpPopUp>();
  helpPopUp.MyHelpUi = help;
  helpPopUp.MissionUi = briefing.root;

  // Buttons: each calls its page controller with its own object.
  for (eng::GameObject* button : {hud.pause, hud.minimap, hud.camera}) {
    buttonOf(*button).bindClick(play, &GamePlayScript::ButtonClicks);
  }
  buttonOf(*hud.zoom).bindClick(play, &GamePlayScript::ZoomInOut);
  const eng::Ref<GamePlayScript> player = play;
  const eng::Ref<eng::GameObject> panel = *hud.panel;
  buttonOf(*hud.panelToggle).setOnClick([player, panel](eng::GameObject&) {
    player->Mission_btn(*panel);
  });
  withButton(*legend.root, "closeBtnPause",
             [&](eng::ui::Button& b) { b.bindClick(play, &GamePlayScript::ButtonClicks); });
  eng::ui::Button& drag = buttonOf(*legend.mapArea);
  drag.setOnPress([player](eng::GameObject& button) { player->ButtonClicks(button); });
  drag.setOnRelease([player](eng::GameObject&) { player->StopDrag(); });
  withButton(help, "HelpcloseBtn",
             [&](eng::ui::Button& b) { b.bindClick(play, &GamePlayScript::ButtonClicks); });
  for (const char* name : {"retryLevel", "Home_btn"}) {
    withButton(pause, name,
               [&](eng::ui::Button& b) { b.bindClick(play, &GamePlayScript::ButtonClicks); });
  }
  withButton(missionDone, "CloseMissionBtn",
             [&](eng::ui::Button& b) { b.bindClick(area, &PlayArea::CloseMissionCompletpage); });

  auto& keys = layer.addComponent<LevelPageKeys>();
  for (eng::GameObject* page :
       {briefing.root, &help, popups.layer, complete.root, failed.root, &missionDone}) {
    keys.Overlays.emplace_back(*page);
  }
  return screens;
}

}  // namespace content
