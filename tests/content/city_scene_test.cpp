// Smoke test of the city game scene: built through the real scene registry with every engine
// system, run for three seconds, then checked for what the behaviours rely on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city_level.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/camera.h"
#include "engine/settings/current_prefs.h"

namespace {

// Every tag of the contact table that the district's props carry.
const std::vector<std::string> kPropTags = {
    "breath",     "Hydrant",     "WoodFench",      "StreetLight",    "Tree_Palm",
    "Tree_Big",   "Tree_Tall",   "Tree_Fat",       "Home_Container", "Dumpster",
    "GarbageCan", "GarbageBag",  "Electric_Boxes", "RoadBarrier",    "Chair_Wood",
    "Bench",      "Box_Paper",   "Fench_Iron",     "House",          "Vehicle",
    "boat",       "schoolAsset", "busstation",     "OilTanker",      "Fan",
    "People",
};

class CityScene : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { content::test::quietCityRuns(); }

  void SetUp() override {
    world_ = content::test::loadCityLevel(GetParam(), 1);
    content::test::runFrames(*world_, 180);
  }

  void TearDown() override {
    world_.reset();
    eng::setPrefs(nullptr);
  }

  eng::WorldHandle world_;
};

TEST_P(CityScene, ShowsOnlyTheSelectedDinosaurAtTheFirstLevelStart) {
  DinoController* dino = DinoController::myScript.get();
  ASSERT_NE(dino, nullptr);
  ASSERT_EQ(dino->MyDino.size(), 10u);
  int active = 0;
  for (std::size_t i = 0; i < dino->MyDino.size(); ++i) {
    const bool shown = dino->MyDino[i]->activeInHierarchy();
    active += shown ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(i) == GetParam()) << "model " << i;
  }
  EXPECT_EQ(active, 1);
  EXPECT_EQ(Dino_Obj::mee.get(), dino->MainDino_player.get());
  EXPECT_GE(dino->MainDino_player->CamPos.size(), 4u);

  // Placed at level 1's start, settled on the road rather than fallen through it.
  const eng::vec3 at = dino->transform().position();
  EXPECT_NEAR(at.x, -40, 0.5f);
  EXPECT_NEAR(at.z, 0, 0.5f);
  EXPECT_NEAR(at.y, 0, 0.3f);

  eng::GameObject* body = eng::find(*world_, "Dino");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->tag(), "Dinos");
  EXPECT_NE(eng::findWithTag(*world_, "Player"), nullptr);
}

TEST_P(CityScene, PropsOfEveryContactTagStandWithCollidersAndNoBodies) {
  for (const std::string& tag : kPropTags) {
    const std::vector<eng::GameObject*> props = eng::findAllWithTag(*world_, tag);
    EXPECT_GE(props.size(), 2u) << tag;
    for (const eng::GameObject* prop : props) {
      EXPECT_NE(prop->getComponent<eng::BoxCollider>(), nullptr) << tag << " " << prop->name();
      EXPECT_EQ(prop->getComponent<eng::Rigidbody>(), nullptr) << tag << " " << prop->name();
    }
  }
}

TEST_P(CityScene, HasFifteenStartPointsTheMainCameraAndNoErrors) {
  const DinoController* dino = DinoController::myScript.get();
  ASSERT_NE(dino, nullptr);
  ASSERT_EQ(dino->LevelsObj.size(), 15u);
  for (const auto& point : dino->LevelsObj) EXPECT_NE(point.get(), nullptr);

  const eng::Camera* camera = eng::mainCamera(*world_);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().tag(), "MainCamera");
  // The camera trails behind the dinosaur (its travel is +X at level 1) and above it.
  const eng::vec3 offset = camera->transform().position() - dino->transform().position();
  EXPECT_LT(offset.x, -8);
  EXPECT_GT(offset.y, 3);

  for (const eng::LogLine& line : eng::logLines()) {
    EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
  }
}

INSTANTIATE_TEST_SUITE_P(SelectedDino, CityScene, ::testing::Values(0, 3));

}  // namespace
