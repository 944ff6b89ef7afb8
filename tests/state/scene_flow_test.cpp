#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "state/dont_destroy_on_load.h"
#include "state/loading_kem.h"

namespace {

eng::SceneRegistry flowScenes() {
  eng::SceneRegistry scenes;
  scenes.add("Startup",
             [](eng::World& w) { w.createObject("Keeper").addComponent<DontDestroyOnLoad>(); });
  scenes.add("Menu", [](eng::World& w) { w.createObject("MenuThing"); });
  scenes.add("Loading",
             [](eng::World& w) { w.createObject("Loading").addComponent<Loading_Kem>(); });
  scenes.add("LurvoGamePlay", [](eng::World& w) { w.createObject("City"); });
  return scenes;
}

TEST(SceneFlow, LoadingSceneHandsOverToTheNamedScene) {
  eng::setLogEcho(false);
  eng::World world(flowScenes());
  world.loadSceneNow("Startup");
  Loading_Kem::levelName = "LurvoGamePlay";
  world.loadScene("Loading");
  world.frame(1.0f / 60);  // the loading scene is built between frames
  EXPECT_EQ(world.activeSceneName(), "Loading");
  world.frame(1.0f / 60);  // reports ready at once and schedules LoadLevel
  EXPECT_EQ(world.activeSceneName(), "Loading");
  world.frame(1.0f / 60);  // LoadLevel runs, the city replaces the loading scene
  EXPECT_EQ(world.activeSceneName(), "LurvoGamePlay");
  EXPECT_NE(world.find("City"), nullptr);
  EXPECT_NE(world.find("Keeper"), nullptr);  // kept across both loads
  EXPECT_EQ(world.find("Loading"), nullptr);
  EXPECT_TRUE(eng::logContains("LurvoGamePlay"));
  Loading_Kem::levelName = "Menu";
}

}  // namespace
