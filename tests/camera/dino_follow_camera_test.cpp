/*
 * Checks where DinoFollowCamera comes to rest behind a target at the origin, with open space, an
 * untagged building or a tagged one behind it. Obstacles are placed first, then settle() runs the
 * frames before the position is read.
 */
#include <gtest/gtest.h>

#include "camera/dino_follow_camera.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"

namespace {

// A dinosaur facing +X with a building right behind it: the camera stays on the near side.
class FollowCamera : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::PhysicsSystem::of(world);
    dino = &world.createObject("Dino");
    camera = &world.createObject("Main Camera").addComponent<DinoFollowCamera>();
    camera->Target = *dino;
  }
  // The box is centred on its object, so y = 10 with height 20 stands it on the ground, and x = -8
  // with depth 4 spans -10 to -6.
  eng::GameObject& building(float x, std::string tag = "Untagged") {
    eng::GameObject& block = world.createObject("Building");
    block.setTag(std::move(tag));
    block.transform().setPosition({x, 10, 0});
    block.addComponent<eng::BoxCollider>().setSize({4, 20, 30});
    return block;
  }
  void settle() {
    // Two simulated seconds; the 0.5 tolerances below allow for easing that has not quite
    // finished.
    for (int i = 0; i < 120; ++i) world.frame(1.0f / 60);
  }
  eng::World world;
  eng::GameObject* dino = nullptr;
  DinoFollowCamera* camera = nullptr;
};

TEST_F(FollowCamera, TrailsBehindAndAboveInOpenStreets) {
  settle();
  const eng::vec3 at = camera->transform().position();
  EXPECT_NEAR(at.x, -camera->Distance, 0.5f);
  EXPECT_NEAR(at.y, camera->Height, 0.5f);
}

TEST_F(FollowCamera, StaysInFrontOfABuildingBehindTheDinosaur) {
  building(-8);  // its near face at x = -6
  settle();
  EXPECT_GT(camera->transform().position().x, -6.0f);
}

TEST_F(FollowCamera, PropsDoNotPullTheCameraIn) {
  building(-8, "House");  // tagged: a prop the dinosaur knocks away
  settle();
  // Same box and place as in the test before, so only the tag can account for the full distance.
  EXPECT_NEAR(camera->transform().position().x, -camera->Distance, 0.5f);
}

}  // namespace
