// The city's props as the player meets them: every explosive or pick-up box is bound to the
// dinosaur's touch, and every hydrant stands close enough to something its blast smashes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city_level.h"
#include "dino/hit_rdx.h"
#include "dino/hit_rdx_touch.h"
#include "engine/physics/box_collider.h"

namespace {

class CityProps : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content::test::quietCityRuns(); }
  void SetUp() override {
    world = content::test::loadCityLevel(0, 1);
    content::test::runFrames(*world, 30);
  }
  eng::WorldHandle world;
};

// Hit_Rdx only acts when something calls it: each box carries the touch that does, and the
// collider its contacts come through (what the touch does is shown in the prop tests).
TEST_F(CityProps, EveryHitRdxBoxIsBoundToTheDinosaursTouch) {
  int explosives = 0, pickups = 0;
  for (const auto& object : eng::objects(*world)) {
    const Hit_Rdx* box = object->getComponent<Hit_Rdx>();
    if (!box) continue;
    const bool pickup = box->IsHelath_obj || box->IsCoins_obj || box->IsLivesEnergy_obj;
    ++(pickup ? pickups : explosives);
    EXPECT_NE(object->getComponent<HitRdxTouch>(), nullptr) << object->name() << " is not bound";
    const auto* collider = object->getComponent<eng::BoxCollider>();
    ASSERT_NE(collider, nullptr) << object->name();
    EXPECT_TRUE(collider->enabled() && !collider->isTrigger()) << object->name();
    EXPECT_TRUE(box->isAlive) << object->name() << " ran its first frame";
  }
  EXPECT_GE(explosives, 8);
  EXPECT_GE(pickups, 4);
}

// A hydrant's blast box grows by 3 each way: whatever overlaps it is smashed as if hit.
TEST_F(CityProps, EveryHydrantHasSomethingToSmashWithinItsBlast) {
  std::vector<const eng::GameObject*> tagged;
  for (const auto& object : eng::objects(*world)) {
    if (!object->activeInHierarchy() || !object->getComponent<eng::BoxCollider>()) continue;
    if (object->compareTag("Untagged") || object->compareTag("breath")) continue;
    tagged.push_back(object.get());
  }
  int hydrants = 0, chained = 0;
  for (const eng::GameObject* hydrant : eng::findAllWithTag(*world, "Hydrant")) {
    ++hydrants;
    const eng::vec3 at = hydrant->transform().position();
    const float reach = hydrant->getComponent<eng::BoxCollider>()->size().x * 0.5f + 1.5f;
    int smashable = 0;
    for (const eng::GameObject* other : tagged) {
      if (other == hydrant) continue;
      const eng::vec3 d = other->transform().position() - at;
      const float half = other->getComponent<eng::BoxCollider>()->size().x * 0.5f;
      if (std::abs(d.x) < reach + half && std::abs(d.z) < reach + half) {
        ++smashable;
        if (other->compareTag("Hydrant")) ++chained;
      }
    }
    EXPECT_GT(smashable, 0) << "nothing in reach of the hydrant at " << at.x << ", " << at.z;
  }
  EXPECT_GT(hydrants, 50);
  EXPECT_GT(chained, hydrants / 4) << "hydrants standing in pairs, so blasts chain";
}

}  // namespace
