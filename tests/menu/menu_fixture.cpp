/*
 * Runs the whole menu scene frame by frame and lets a test act on it and question it by object
 * name. Opening builds a world from a registry of scenes, loads the menu and runs its first
 * frames; clicks, waits and queries all work on that world, so openMenu has to come before them.
 * Log and preferences live outside the world, so SetUp resets them, while reopening the menu keeps
 * whatever a test has stored.
 */
#include "menu/menu_fixture.h"

#include <cmath>

#include "app/engine_systems.h"
#include "content/scene_builders.h"
#include "dino/dino_collider.h"
#include "engine/core/log.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "menu/level_selection_page.h"
#include "menu/menu_script.h"
#include "menu/sound_kem.h"
#include "menu/upgarde_page.h"
#include "state/loading_kem.h"

namespace {

// shownPages reports in this order and knows only these names: a page root left out here would
// never appear in its result.
const char* const kPages[] = {"MainPage",     "LevelPage",  "DinoPage", "StorePage",
                              "SettingsPage", "RewardsPop", "NoCashPop"};

}  // namespace

void MenuFixture::SetUp() {
  eng::setLogEcho(false);
  eng::clearLog();
  eng::setPrefs(nullptr);
}

void MenuFixture::TearDown() {
  world_.reset();
  eng::setPrefs(nullptr);
}

void MenuFixture::openMenu() {
  // The old world goes first, so two menus never exist side by side.
  world_.reset();
  eng::SceneRegistry scenes;
  scenes.add("Startup", [](eng::World&) {});
  scenes.add("Menu", content::buildMenu);
  scenes.add("Loading",
             [](eng::World& w) { eng::createObject(w, "Loading").addComponent<Loading_Kem>(); });
  scenes.add("LurvoGamePlay", [](eng::World& w) { eng::createObject(w, "CityMarker"); });
  world_ = eng::makeWorld(std::move(scenes));
  app::installEngineSystems(*world_);
  // A failed ASSERT leaves only this function; the calling test runs on.
  ASSERT_TRUE(eng::loadSceneNow(*world_, "Menu"));
  runFrames(2);
  // Content mistakes (a reference left unset, a missing child) show as error lines.
  for (const eng::LogLine& line : eng::logLines()) {
    EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
  }
}

void MenuFixture::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) eng::frame(*world_, kFrame);
}

void MenuFixture::runSeconds(float seconds) {
  // Rounded to the nearest frame, as the float division can land just under a whole number: 1.3 s
  // gives 78 frames.
  runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void MenuFixture::click(const std::string& name) {
  EXPECT_TRUE(eng::ui::clickButton(*world_, name)) << "no button " << name;
}

void MenuFixture::press(const std::string& name) {
  click(name);
  runSeconds(kSettle);
}

eng::GameObject* MenuFixture::object(const std::string& name) const {
  for (const auto& candidate : eng::objects(*world_)) {
    // The first match in world order wins, inactive objects included, which is why shown asks
    // about activity separately.
    if (!candidate->isDestroying() && candidate->name() == name) return candidate.get();
  }
  return nullptr;
}

bool MenuFixture::shown(const std::string& name) const {
  const eng::GameObject* found = object(name);
  return found && found->activeInHierarchy();
}

std::string MenuFixture::text(const std::string& name) const {
  const eng::GameObject* found = object(name);
  const auto* label = found ? found->getComponent<eng::ui::Text>() : nullptr;
  // The marker text carries the name, so a failed comparison tells which label was missing.
  return label ? label->text() : "<no text " + name + ">";
}

bool MenuFixture::interactable(const std::string& name) const {
  const eng::GameObject* found = object(name);
  const auto* button = found ? found->getComponent<eng::ui::Button>() : nullptr;
  return button && button->isInteractable();
}

std::vector<std::string> MenuFixture::shownPages() const {
  std::vector<std::string> pages;
  for (const char* page : kPages) {
    if (shown(page)) pages.emplace_back(page);
  }
  return pages;
}

std::vector<std::string> MenuFixture::history() const {
  std::vector<std::string> names;
  // History entries are references that can be empty; such an entry keeps its place in the list.
  for (const auto& page : menu().lastPage_opened) names.push_back(page ? page->name() : "<gone>");
  return names;
}

MenuScript& MenuFixture::menu() const {
  return *MenuScript::myScript;
}
