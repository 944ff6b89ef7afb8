// Pictures of the result pages over the real city, for looking at the layouts; they cannot be
// reached by play from the command line while the city has no mission targets to destroy.
// Opt in with STOMP_LEVEL_SHOTS=<folder>; without it the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/engine_systems.h"
#include "content/scenes.h"
#include "dino/dino_collider.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/platform/game_display.h"
#include "engine/scene/scene_render_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/ui_queries.h"
#include "level/help_pop_up.h"
#include "level/play_area.h"

namespace {

// When the environment variable names a folder, this builds the real game scenes once per picture,
// brings up a page and writes what the renderer collects to a PNG. The shoot lambda does the
// common work: it sets the stored values, loads the level, closes the briefing, lets the caller's
// arrange step trigger the page, and runs frames until the page has settled. Settings and static
// flags are shared by the whole process, so they are set before each world is made and cleared at
// the end.
TEST(LevelScreenshots, ResultPagesOverTheCity) {
  const char* folder = std::getenv("STOMP_LEVEL_SHOTS");
  if (!folder) GTEST_SKIP() << "set STOMP_LEVEL_SHOTS to a folder to write the pictures";
  eng::setLogEcho(false);
  const auto shoot = [&](const char* file, auto&& arrange, float seconds) {
    eng::setPrefs(nullptr);
    eng::prefs().setInt("CurrentThemeLevelC", 3);
    eng::prefs().setInt("UnLckLevels1E", 3);
    eng::prefs().setInt("GameThemeB", 1);
    eng::prefs().setInt("coins", 1250);
    HelpPopUp::_popUpshown = true;
    const eng::WorldHandle ownedWorld = eng::makeWorld(content::gameScenes());
    eng::World& world = *ownedWorld;
    app::installEngineSystems(world);
    // A failed ASSERT returns from this lambda only, so the pictures after it are still attempted.
    ASSERT_TRUE(eng::loadSceneNow(world, "LurvoGamePlay"));
    for (int i = 0; i < 30; ++i) eng::frame(world, 1.0f / 60);
    ASSERT_TRUE(eng::ui::clickButton(world, "MissionContinue"));
    eng::frame(world, 1.0f / 60);
    arrange(world);
    // Seconds become whole frames at 60 a second: 0.5 gives 30 and 4.0 gives 240.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) eng::frame(world, 1.0f / 60);
    eng::SceneRenderSystem& scene = eng::SceneRenderSystem::of(world);
    const auto size = scene.screenSize();
    EXPECT_TRUE(eng::renderScreenshot(scene.collect(), size.x, size.y,
                                      (std::filesystem::path(folder) / file).string()));
  };
  shoot(
      "level-complete.png",
      [](eng::World&) {
        // Completion is raised by hand; the 4 s wait covers the 2 s before the page comes.
        DinoCollider::DamageScore = 125;
        DinoCollider::Is_LeveComplete = true;
      },
      4.0f);
  shoot(
      "mission-complete.png", [](eng::World&) { PlayArea::mYScript->MissionCompleteIn(); }, 3.0f);
  shoot(
      "pause.png", [](eng::World& w) { eng::ui::clickButton(w, "PauseBtn"); }, 0.5f);
  shoot(
      "legend-map.png", [](eng::World& w) { eng::ui::clickButton(w, "miniMap_btn"); }, 0.5f);
  // The flag is static and outlives every world made here, so it is lowered for tests that run
  // later in the same process.
  DinoCollider::Is_LeveComplete = false;
  eng::setPrefs(nullptr);
}

}  // namespace
