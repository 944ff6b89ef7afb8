// Smoke test of the forest game scene: built through the real scene registry with every engine
// system and run for a few seconds, then checked for what the behaviours rely on: the dinosaur
// on the ground, knockable trees, herds with bodies that watch the dinosaur, walls that hold,
// the navigation mesh from its cache, and nothing reported.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ambient/roam_anim1.h"
#include "app/engine_systems.h"
#include "content/forest/forest_plan.h"
#include "content/scenes.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings/current_prefs.h"
#include "forest/dino_ctrl_f.h"
#include "forest/forest_levels.h"

namespace {

namespace plan = content::forest_plan;

class ForestScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::setLogEcho(false);
    setenv("XDG_CACHE_HOME", "/tmp/stomp-content-test-cache", 1);
  }

  void SetUp() override {
    eng::clearLog();
    eng::setPrefs(nullptr);
    eng::prefs().setInt("CurrentThemeLevelD", 3);
    world_ = eng::makeWorld(content::gameScenes());
    app::installEngineSystems(*world_);
    ASSERT_TRUE(eng::loadSceneNow(*world_, "Forest_Final"));
    runSeconds(3);
  }
  void TearDown() override {
    world_.reset();
    eng::setPrefs(nullptr);
  }
  void runSeconds(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
      eng::frame(*world_, 1.0f / 60);
  }

  eng::WorldHandle world_;
};

TEST_F(ForestScene, TheDinosaurStandsOnTheGroundAtTheStartWithItsFirstModel) {
  const DinoCtrl_F* dino = DinoCtrl_F::myScript.get();
  ASSERT_NE(dino, nullptr);
  ASSERT_FALSE(dino->MyDino.empty());
  EXPECT_TRUE(dino->MyDino[0]->activeInHierarchy());
  const eng::vec3 at = dino->transform().position();
  EXPECT_NEAR(at.x, plan::kStart.x, 0.5f);
  EXPECT_NEAR(at.z, plan::kStart.y, 0.5f);
  EXPECT_NEAR(at.y, plan::groundHeight(plan::kStart), 0.4f);
  const eng::GameObject* body = eng::find(*world_, "Dino");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->tag(), "Dinos");
  EXPECT_NE(eng::findWithTag(*world_, "MainCamera"), nullptr);
}

TEST_F(ForestScene, TreesStandWithCollidersAndNoBodiesClearOfGladesAndWater) {
  const auto trees = eng::findAllWithTag(*world_, "Tree");
  EXPECT_GT(trees.size(), 1500u);
  for (const eng::GameObject* tree : trees) {
    EXPECT_NE(tree->getComponent<eng::BoxCollider>(), nullptr) << tree->name();
    EXPECT_EQ(tree->getComponent<eng::Rigidbody>(), nullptr) << tree->name();
    const eng::vec3 at = tree->transform().position();
    EXPECT_FALSE(plan::underWater({at.x, at.z})) << tree->name();
    for (const plan::Clearing& glade : plan::clearings()) {
      EXPECT_GT(glm::distance(eng::vec2(at.x, at.z), glade.centre), glade.radius) << tree->name();
    }
  }
}

// Every hunted animal has the body the forest rules push, watches the dinosaur and grazes on dry
// ground inside the walls.
TEST_F(ForestScene, TheHerdsHaveBodiesWatchTheDinosaurAndGrazeOnDryGround) {
  const eng::GameObject* dino = &DinoCtrl_F::myScript->gameObject();
  for (const forest::Kind kind : forest::kKinds) {
    if (kind == forest::Kind::Tree) continue;
    const auto animals = eng::findAllWithTag(*world_, std::string(forest::kindTag(kind)));
    EXPECT_GE(animals.size(), 3u) << forest::kindName(kind);
    for (const eng::GameObject* animal : animals) {
      const std::string name = animal->name();
      EXPECT_NE(animal->getComponent<eng::Rigidbody>(), nullptr) << name;
      const auto* roam = animal->getComponent<RoamAnim1>();
      ASSERT_NE(roam, nullptr) << name;
      EXPECT_EQ(roam->Dinos.get(), dino) << name;
      EXPECT_FALSE(roam->Is_Died) << name;
      const eng::vec3 at = animal->transform().position();
      EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), plan::kWallHalf) << name;
      EXPECT_FALSE(plan::underWater({at.x, at.z})) << name;
      EXPECT_NEAR(at.y, plan::groundHeight({at.x, at.z}), 0.5f) << name << " settled";
    }
  }
}

// The hills rise steeply toward the walls; whatever climbs them meets the wall.
TEST_F(ForestScene, TheHillsAndWallsHoldTheDinosaurIn) {
  eng::Transform& dino = DinoCtrl_F::myScript->transform();
  const eng::vec2 nearWall{plan::kHillsFrom - 20, 100};
  dino.setPosition({nearWall.x, plan::groundHeight(nearWall) + 2, nearWall.y});
  dino.setEulerAngles({0, 0, 0});  // heading +X, into the east wall
  runSeconds(0.5f);
  eng::systemOf<eng::InputSystem>(*world_)->injectKey(eng::Key::Up, true);
  runSeconds(5);  // 100 units at a run on the flat
  EXPECT_GT(dino.position().x, plan::kHillsFrom);
  EXPECT_LT(dino.position().x, plan::kWallHalf);
}

TEST_F(ForestScene, TheNavigationMeshComesFromItsCacheAndNothingIsReported) {
  const eng::NavMesh& mesh = eng::systemOf<eng::NavSystem>(*world_)->mesh();
  EXPECT_TRUE(mesh.valid());
  EXPECT_GT(mesh.tileCount(), 100u);
  world_.reset();
  eng::clearLog();
  world_ = eng::makeWorld(content::gameScenes());
  app::installEngineSystems(*world_);
  ASSERT_TRUE(eng::loadSceneNow(*world_, "Forest_Final"));
  runSeconds(1);
  EXPECT_TRUE(eng::logContains("nav: loaded navigation mesh from cache"));
  for (const eng::LogLine& line : eng::logLines()) {
    EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    EXPECT_NE(line.level, eng::LogLevel::Warning) << line.text;
  }
}

}  // namespace
