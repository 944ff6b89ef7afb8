#pragma once
// The real city game scene, built through the scene registry with every engine system, for
// tests that play it: the selected dinosaur and level are stored first, as the menu does.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/engine_systems.h"
#include "content/scenes.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/button.h"

namespace content::test {

inline void quietCityRuns() {
  eng::setLogEcho(false);
  // Keep the navigation cache out of the home folder.
  setenv("XDG_CACHE_HOME", "/tmp/stomp-content-test-cache", 1);
}

inline eng::WorldHandle loadCityLevel(int dino, int level) {
  eng::clearLog();
  eng::setPrefs(nullptr);
  eng::prefs().setInt("SelectedDinoG", dino);
  eng::prefs().setInt("CurrentThemeLevelC", level);
  eng::prefs().setInt("GameThemeB", 1);
  auto world = eng::makeWorld(content::gameScenes());
  app::installEngineSystems(*world);
  EXPECT_TRUE(eng::loadSceneNow(*world, "LurvoGamePlay"));
  return world;
}

inline void runFrames(eng::World& world, int frames) {
  for (int frame = 0; frame < frames; ++frame) eng::frame(world, 1.0f / 60);
}

// Presses the briefing's continue button, as the player does to start the clock (closing the
// help page first where level 1 shows it).
inline void closeBriefing(eng::World& world) {
  if (eng::GameObject* help = eng::find(world, "HelpcloseBtn")) {
    EXPECT_TRUE(help->getComponent<eng::ui::Button>()->click());
  }
  eng::GameObject* button = eng::find(world, "MissionContinue");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->getComponent<eng::ui::Button>()->click());
}

}  // namespace content::test
