// The follow camera's lens: buildings in the way are drawn see-through while they are, and the
// view never ends inside one.

#include "camera/follow_lens.h"

#include "camera/camera_smooth_follow_with_rotation.h"
#include "camera/wall_fader.h"
#include "camera_scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/mesh_renderer.h"

namespace cam::test {
namespace {

// The dinosaur at the origin heading +X: the view settles about 15 behind it, near x = -14.6.
class Lens : public CameraScene {
 protected:
  void SetUp() override {
    CameraScene::SetUp();
    dinosaur();
    followRig();
  }
  static float fadeOf(const eng::GameObject& wall) {
    return wall.getComponent<eng::MeshRenderer>()->fade();
  }
  eng::vec3 eye() const { return rig.camera->transform().position(); }
};

TEST_F(Lens, ABuildingBetweenTheViewAndTheDinosaurIsSeenThroughWhileItIsInTheWay) {
  eng::GameObject& wall = building({-7, 0, -2}, {2, 30, 30});
  eng::GameObject& aside = building({-7, 0, 60}, {2, 30, 30});
  seconds(2);
  EXPECT_FLOAT_EQ(fadeOf(wall), WallFader::kFaded);
  EXPECT_EQ(fadeOf(aside), 0.0f);
  EXPECT_LT(eye().x, -14);  // seen through, not pulled in front of it
  // Out of the way: back to solid within a moment.
  wall.transform().setPosition({-7, 0, 90});
  seconds(0.2f);
  EXPECT_GT(fadeOf(wall), 0.0f);
  seconds(0.3f);
  EXPECT_EQ(fadeOf(wall), 0.0f);
  EXPECT_EQ(lens->fader().fadingCount(), 0u);
}

TEST_F(Lens, ABuildingThatHidesOnlyTheFeetOrAFlankIsInTheWayToo) {
  struct Case {
    const char* name;
    eng::vec3 at, size;
    bool inTheWay;
  };
  // The view looks down from (-14.6, 11.5, -2.6); at x = -5 the lines to the dinosaur's body
  // pass between z = -1.5 and z = 0.3, the highest of them toward its left rear corner.
  const Case cases[] = {
      {"low wall right before the feet", {-4, 0, 0}, {1, 2.5f, 6}, true},
      {"slim block before the left flank", {-5, 0, 0.5f}, {1, 20, 1}, true},
      {"slim block beside the dinosaur", {-5, 0, 3}, {1, 20, 1}, false},
  };
  for (const Case& c : cases) {
    eng::GameObject& wall = building(c.at, c.size);
    seconds(2);
    EXPECT_EQ(fadeOf(wall) > 0, c.inTheWay) << c.name;
    eng::destroy(*world, wall);
    seconds(0.5f);
  }
}

TEST_F(Lens, TheViewIsPulledOutOfABuildingAndEasesBackOnceClear) {
  seconds(2);
  const float free = glm::distance(eye(), follow->target->position());
  eng::GameObject& block = building({-16, 0, 0}, {10, 40, 40});  // x from -21 to -11
  frames(1);
  EXPECT_GT(eye().x, -11.0f) << "in front of the wall at once";
  EXPECT_GT(lens->pulledIn(), 3.0f);
  EXPECT_EQ(fadeOf(block), 0.0f);  // it is behind the view, not in the way
  seconds(1);
  EXPECT_GT(eye().x, -11.0f);
  block.transform().setPosition({-16, 0, 200});
  frames(5);
  const float easing = glm::distance(eye(), follow->target->position());
  EXPECT_LT(easing, free - 0.5f) << "no jump back out";
  seconds(3);
  EXPECT_NEAR(glm::distance(eye(), follow->target->position()), free, 0.05f);
}

TEST_F(Lens, OnlyBuildingsCount) {
  // A solid without SeeThrough (a prop, the ground) neither fades nor pulls the view in.
  eng::GameObject& prop = eng::createObject(*world, "Prop");
  prop.transform().setPosition({-7, 0, 0});
  prop.addComponent<eng::MeshRenderer>(
      eng::MeshBuilder().box({0, 5, 0}, {2, 10, 10}, eng::vec4(1)).build());
  auto& box = prop.addComponent<eng::BoxCollider>();
  box.setCenter({0, 5, 0});
  box.setSize({2, 10, 10});
  eng::GameObject& around = eng::createObject(*world, "Wall");
  around.transform().setPosition({-16, 0, 0});
  around.addComponent<eng::BoxCollider>().setSize({10, 40, 40});
  seconds(2);
  EXPECT_EQ(fadeOf(prop), 0.0f);
  EXPECT_EQ(lens->pulledIn(), 0.0f);
}

}  // namespace
}  // namespace cam::test
