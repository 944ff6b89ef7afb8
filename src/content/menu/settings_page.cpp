// The settings page: the sound switch, the frame-rate readout and the progress so far.

#include <algorithm>
#include <string>

#include "content/menu/menu_icons.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_pages.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "level/level_table.h"
#include "menu/fps_display.h"
#include "menu/menu_script.h"
#include "menu/quality_choice.h"
#include "menu/sound_kem.h"
#include "state/my_gameprefs.h"

namespace content {

using namespace menu_kit;
namespace c = pages::colours;

namespace {

// The clamp keeps the line within range: a stored 0 reads as level 1, and a number past the table
// reads as the full count. It is read once, while the page is built.
std::string openLevelsLine() {
  const int open =
      std::clamp(eng::prefs().getInt(MyGameprefs::UnLckLevels1), 1, level::kLevelCount);
  return std::to_string(open) + " / " + std::to_string(level::kLevelCount);
}

}  // namespace

void buildSettingsPage(const MenuBuild& build) {
  eng::World& world = build.world;
  MenuScript& menu = build.menu;
  eng::GameObject& page = pages::pageRoot(world, &build.canvas, "SettingsPage");
  menu.Settings_Ui = page;
  pages::backdrop(world, page);
  const pages::Card card = pages::card(world, page, "SettingsCard",
                                       {{0.28f, 0.14f}, {0.72f, 0.86f}}, c::kPurple, "SETTINGS");
  backButton(world, page, menu);

  // The switch itself lives on an object that is always there (see buildSoundSwitch); this
  // button only flips it.
  eng::GameObject& sound = pages::pillButton(world, *card.root, "SoundBtn", "",
                                             {{0.12f, 0.60f}, {0.88f, 0.74f}}, c::kBlue, 34);
  pages::picture(world, sound, "Speaker", menu_icons::speaker(), {{0.05f, 0.12f}, {0.20f, 0.88f}});
  eng::GameObject& soundLabel =
      addText(world, &sound, "SoundLabel", "Sound on", {{0.2f, 0.06f}, {0.95f, 1}},
              {.size = 34, .colour = c::kText, .bold = true});

  // The row hands back its value object, whose text is filled in here once; the frame time row
  // below is instead given a component that keeps its text up to date.
  pages::valueRow(world, *card.root, "OpenLevels", "Open levels", {{0.08f, 0.44f}, {0.92f, 0.54f}},
                  c::kGold)
      .getComponent<eng::ui::Text>()
      ->setText(openLevelsLine());
  eng::GameObject& rate = pages::valueRow(world, *card.root, "FrameRate", "Frame time",
                                          {{0.08f, 0.32f}, {0.92f, 0.42f}}, c::kText, 22);
  // The readout is longer than a number: it takes the whole right part of the row.
  eng::ui::element(rate).placeInFractions({0.33f, 0}, {0.95f, 1});
  rate.addComponent<FPSDisplay>().Fpstxtt = textOf(rate);
  eng::GameObject& quality = pages::pillButton(world, *card.root, "QualityBtn", "",
                                               {{0.12f, 0.17f}, {0.88f, 0.28f}}, c::kBlue, 28);
  eng::GameObject& qualityLabel =
      addText(world, &quality, "QualityLabel", "Graphics: auto", {{0.05f, 0.06f}, {0.95f, 1}},
              {.size = 28, .colour = c::kText, .bold = true});
  auto& choice = quality.addComponent<QualityChoice>();
  choice.Label = textOf(qualityLabel);
  // This button bypasses the controller's dispatch and calls its own component. The closure
  // outlives this function, so it holds Refs of its own to the controller and the choice.
  buttonOf(quality).setOnClick([controller = eng::Ref<MenuScript>(menu),
                                target = eng::Ref<QualityChoice>(choice)](eng::GameObject&) {
    target->BtnClick();
    controller->ButtonSound();
  });
  pages::leftText(world, *card.root, "QualityNote",
                  "Auto keeps the sun's shadows unless a level's first frames come too slowly.",
                  {{0.08f, 0.03f}, {0.92f, 0.15f}}, {.size = 20, .colour = c::kSoftText});

  // The page is hidden until opened; the switch must run from the menu's first frame on.
  eng::GameObject& keeper = eng::createObject(world, "SoundSwitch", &build.canvas.transform());
  auto& switcher = keeper.addComponent<Sound_Kem>();
  switcher.mytxt = textOf(soundLabel);
  // Bound last because the closure needs the switch component, which did not exist when the button
  // was made. The switch flips before the click sound is asked for, so that request already meets
  // the new setting.
  buttonOf(sound).setOnClick([controller = eng::Ref<MenuScript>(menu),
                              target = eng::Ref<Sound_Kem>(switcher)](eng::GameObject&) {
    target->BtnClick();
    controller->ButtonSound();
  });
}

}  // namespace content
