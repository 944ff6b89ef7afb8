// The menu scene: the controller first (its first frame runs before the pages'), the 3D park
// with the dinosaurs, then the canvas with every page and popup, the shutter on top, and the
// click and music sounds.

#include "content/main_camera.h"
#include "content/menu/dino_roster.h"
#include "content/menu/level_pictures.h"
#include "content/menu/menu_pages.h"
#include "content/menu/menu_showroom.h"
#include "content/menu/menu_sounds.h"
#include "content/scene_builders.h"
#include "content/sounds/city_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/element.h"
#include "menu/menu_back_key.h"
#include "menu/menu_script.h"

namespace content {
namespace {

void addSounds(eng::World& world, MenuScript& menu) {
  eng::GameObject& click =
      sounds::makeSoundObject(world, nullptr, "ButtonSound", sounds::uiClick(), 0.9f);
  click.setActive(true);
  menu.MbtnSound = *click.getComponent<eng::AudioSource>();
  eng::GameObject& music = eng::createObject(world, "MenuMusic");
  auto& loop = music.addComponent<eng::AudioSource>(sounds::menuMusic());
  loop.setLoop(true);
  loop.setVolume(0.45f);
  loop.setPlayOnAwake(true);
}

void wireShowroom(MenuScript& menu, const Showroom& room) {
  menu.MyGameCam = *room.camera;
  menu.DinoCam = *room.camera;  // one camera: it leaves the main page's pose for the stands
  menu.Pos_AtMenu = *room.menuPose;
  for (eng::GameObject* stand : room.stands) menu.Dinosaurs.emplace_back(*stand);
}

}  // namespace

void buildMenu(eng::World& world) {
  fillLevelPictures(MenuScript::MissionsInLevel());
  eng::GameObject& controller = eng::createObject(world, "MenuScript");
  controller.setActive(false);  // wired first, then created
  MenuScript& menu = controller.addComponent<MenuScript>();
  controller.addComponent<MenuBackKey>();
  wireShowroom(menu, buildShowroom(world));

  eng::GameObject& canvas = eng::createObject(world, "MenuCanvas");
  eng::ui::element(canvas).placeInFractions({0, 0}, {1, 1});
  const MenuBuild build{world, canvas, menu};
  buildMainPage(build);
  buildLevelPage(build);
  buildDinoPage(build);
  buildStorePage(build);
  buildSettingsPage(build);
  buildRewardsPopup(build);
  buildNoCashPopup(build);
  buildShutter(build);
  addSounds(world, menu);
  controller.setActive(true);
}

}  // namespace content
