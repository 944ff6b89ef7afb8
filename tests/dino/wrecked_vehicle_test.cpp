// A vehicle on a waypoint route that the dinosaur wrecks stops following its route: its mover
// ends with its tween, and only the knock moves it from then on.

#include <gtest/gtest.h>

#include "ambient/ho_move.h"
#include "ambient/path_container.h"
#include "dino_scene.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tweens.h"

namespace dino::test {
namespace {

class WreckedVehicle : public DinoScene {
 protected:
  void SetUp() override {
    DinoScene::SetUp();
    buildLevel();
    buildDino();
    eng::tween::install(*world);
    frames(1);
  }
};

TEST_F(WreckedVehicle, TheMoverStopsAndTheRouteIsLeft) {
  auto& route = eng::createObject(*world, "Route").addComponent<PathContainer>();
  route.addWaypoint({200, 0, 0});
  route.addWaypoint({300, 0, 0});
  eng::GameObject& car = prop("Vehicle", "Car");
  child(car, "Wreck");
  eng::GameObject& crash = eng::createObject(*world, "CarCrash");
  sound(crash);
  handler->Sound_Car = crash;
  auto& mover = car.addComponent<hoMove>();
  mover.pathContainer = route;
  mover.pathtype = eng::path::PathKind::Straight;
  mover.speed = 10;
  mover.looptype = hoMove::LoopType::pingPong;
  mover.onStart = true;
  seconds(1);
  ASSERT_TRUE(mover.hasTween());
  EXPECT_GT(car.transform().position().x, 205);

  handler->CollionChecker(car);
  EXPECT_EQ(car.tag(), "SecondHit");
  EXPECT_FALSE(mover.hasTween());
  EXPECT_EQ(eng::path::count(car.transform()), 0u);
  // The knock may roll it, but nothing carries it on along the route.
  const float x = car.transform().position().x;
  seconds(2);
  EXPECT_LT(car.transform().position().x, x + 3);
}

}  // namespace
}  // namespace dino::test
