/*
 * Checks the way from one scene to the next through a loading scene. A small registry stands in
 * for the game's scenes, and the static Loading_Kem::levelName tells the loading scene where to
 * go, so it must be set before that scene is built. The test then steps single frames, since each
 * stage of the handover takes one, and an object carrying DontDestroyOnLoad must survive both
 * changes.
 */
#include <gtest/gtest.h>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "state/dont_destroy_on_load.h"
#include "state/loading_kem.h"

namespace {

eng::SceneRegistry flowScenes() {
  eng::SceneRegistry scenes;
  scenes.add("Startup", [](eng::World& w) {
    eng::createObject(w, "Keeper").addComponent<DontDestroyOnLoad>();
  });
  scenes.add("Menu", [](eng::World& w) { eng::createObject(w, "MenuThing"); });
  scenes.add("Loading",
             [](eng::World& w) { eng::createObject(w, "Loading").addComponent<Loading_Kem>(); });
  scenes.add("LurvoGamePlay", [](eng::World& w) { eng::createObject(w, "City"); });
  return scenes;
}

TEST(SceneFlow, LoadingSceneHandsOverToTheNamedScene) {
  // This turns off only the echo; messages are still recorded, and the test looks for the scene's
  // name among them at the end.
  eng::setLogEcho(false);
  const eng::WorldHandle ownedWorld = eng::makeWorld(flowScenes());
  eng::World& world = *ownedWorld;
  eng::loadSceneNow(world, "Startup");
  Loading_Kem::levelName = "LurvoGamePlay";
  eng::loadScene(world, "Loading");
  eng::frame(world, 1.0f / 60);  // the loading scene is built between frames
  EXPECT_EQ(eng::activeSceneName(world), "Loading");
  eng::frame(world, 1.0f / 60);  // reports ready at once and schedules LoadLevel
  EXPECT_EQ(eng::activeSceneName(world), "Loading");
  eng::frame(world, 1.0f / 60);  // LoadLevel runs, the city replaces the loading scene
  EXPECT_EQ(eng::activeSceneName(world), "LurvoGamePlay");
  EXPECT_NE(eng::find(world, "City"), nullptr);
  EXPECT_NE(eng::find(world, "Keeper"), nullptr);  // kept across both loads
  EXPECT_EQ(eng::find(world, "Loading"), nullptr);
  EXPECT_TRUE(eng::logContains("LurvoGamePlay"));
  Loading_Kem::levelName = "Menu";
}

}  // namespace
