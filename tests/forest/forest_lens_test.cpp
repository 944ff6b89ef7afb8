// The forest's part of the follow camera: the view is lifted out of the rolling ground, and trees
// close to it, or close to its line of sight to the dinosaur, turn see-through while they are
// there; the rest of the woods stays solid.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/mesh_renderer.h"
#include "forest/forest_lens.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class ForestLensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    world_ = eng::makeWorld();
    eng::PhysicsSystem::of(*world_);
    dino_ = &eng::createObject(*world_, "Dino");
    camera_ = &eng::createObject(*world_, "Camera");
    camera_->transform().setPosition({-20, 10, 0});
    lens_ = &camera_->addComponent<ForestLens>();
    lens_->Dinosaur = *dino_;
  }

  eng::GameObject& tree(eng::vec3 at, const char* tag = "Tree") {
    static const eng::MeshRef mesh =
        eng::MeshBuilder().box({0, 4, 0}, {1, 8, 1}, {0, 1, 0, 1}).build();
    eng::GameObject& made = eng::createObject(*world_, "Tree");
    made.setTag(tag);
    made.transform().setPosition(at);
    auto& trunk = made.addComponent<eng::BoxCollider>();
    trunk.setCenter({0, 4, 0});
    trunk.setSize({1, 8, 1});
    eng::createObject(*world_, "Crown", &made.transform()).addComponent<eng::MeshRenderer>(mesh);
    return made;
  }
  float fade(const eng::GameObject& object) const {
    return object.transform().child(0).gameObject().getComponent<eng::MeshRenderer>()->fade();
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) eng::frame(*world_, kFrame);
  }

  eng::WorldHandle world_;
  eng::GameObject* dino_ = nullptr;
  eng::GameObject* camera_ = nullptr;
  ForestLens* lens_ = nullptr;
};

TEST_F(ForestLensTest, TreesByTheCameraOrOnTheLineOfSightFadeOthersStaySolid) {
  eng::GameObject& byCamera = tree({-22, 0, 6});   // 6 to the side of the camera
  eng::GameObject& onTheLine = tree({-10, 0, 1});  // halfway, just off the line
  eng::GameObject& fallen = tree({-4, 0, -2}, "SecondHit");
  eng::GameObject& aside = tree({-10, 0, 20});
  eng::GameObject& untagged = tree({-12, 0, 0}, "Untagged");  // a boulder, say
  run(30);
  EXPECT_GT(fade(byCamera), 0.5f);
  EXPECT_GT(fade(onTheLine), 0.5f);
  EXPECT_GT(fade(fallen), 0.5f);
  EXPECT_EQ(fade(aside), 0);
  EXPECT_EQ(fade(untagged), 0);

  // The camera swings round: what was in the way turns solid again.
  camera_->transform().setPosition({20, 10, 0});
  run(60);
  EXPECT_EQ(fade(byCamera), 0);
  EXPECT_EQ(fade(onTheLine), 0);
  EXPECT_EQ(lens_->fader().fadingCount(), 0u);
}

// A rise behind the dinosaur: the ground under the view is a box whose top is at y = 12.
TEST_F(ForestLensTest, TheViewIsLiftedOutOfTheGroundAndAimedAtTheDinosaurAgain) {
  eng::GameObject& ground = eng::createObject(*world_, "Ground");
  auto& rise = ground.addComponent<eng::BoxCollider>();
  rise.setCenter({-20, 6, 0});
  rise.setSize({10, 12, 10});
  lens_->Ground = ground;
  tree({-20, 12, 1});  // a crown over the view is not the ground
  camera_->transform().lookAt({0, 6, 0});
  run(1);
  const eng::vec3 eye = camera_->transform().position();
  EXPECT_NEAR(eye.y, 12 + lens_->GroundClearance, 1e-3f);
  EXPECT_NEAR(eye.x, -20, 1e-4f);
  const eng::vec3 toLook = glm::normalize(eng::vec3(0, 6, 0) - eye);
  EXPECT_GT(glm::dot(camera_->transform().forward(), toLook), 0.9999f);

  // Over the ground already: left where the rig put it.
  camera_->transform().setPosition({-20, 20, 0});
  run(1);
  EXPECT_FLOAT_EQ(camera_->transform().position().y, 20);
}

}  // namespace
