// Smashed traffic: the giant walks into a car, taxi, van, school bus or truck standing across its
// way, wrecks it and walks on over the burnt shell at its full pace, instead of shoving the wreck
// ahead until something pins it and holds the giant. The wreck is counted and scored once.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ambient/path_container.h"
#include "content/city/wreck_props.h"
#include "content/life/vehicles.h"
#include "dino/dino_collider.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "opponent_scene.h"

namespace opponents::test {
namespace {

constexpr float kWreckX = 25;     // straight ahead of the dinosaur, crosswise to its way
constexpr float kMinPace = 8.5f;  // units a second; the giant walks at 9 on open road

struct Case {
  std::string name;
  std::function<eng::GameObject&(eng::World&)> place;
  int DinoCollider::*counter;
  float walk = 5;  // seconds; a flat-knocked bus slides ahead for a while and is crossed after 7
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

eng::GameObject& parkedCar(eng::World& world, content::CarKind kind) {
  return content::placeCar(world, nullptr, kind, 0, {{kWreckX, 0, 0}, 90});
}

// Traffic is long along its own Z: this truck creeps across the dinosaur's way.
eng::GameObject& crossingTruck(eng::World& world) {
  auto& route = eng::createObject(world, "TruckRoute").addComponent<PathContainer>();
  route.addWaypoint({kWreckX, 0, -2});
  route.addWaypoint({kWreckX, 0, 2});
  content::TrafficSetup setup;
  setup.route = &route;
  setup.speed = 1;
  eng::GameObject& lane = eng::createObject(world, "Lane");
  lane.transform().setPosition({kWreckX, 0, -2});
  return content::placeTraffic(world, &lane.transform(), content::TrafficKind::Truck, 0, setup);
}

eng::GameObject& sedan(eng::World& world) {
  return parkedCar(world, content::CarKind::Sedan);
}
eng::GameObject& taxi(eng::World& world) {
  return parkedCar(world, content::CarKind::Taxi);
}
eng::GameObject& van(eng::World& world) {
  return parkedCar(world, content::CarKind::Van);
}
eng::GameObject& schoolBus(eng::World& world) {
  return content::placeSchoolAsset(world, nullptr, content::SchoolKind::Bus, {{kWreckX, 0, 0}, 90});
}

const Case kCases[] = {
    {"Sedan", sedan, &DinoCollider::Count_Vehicles},
    {"Taxi", taxi, &DinoCollider::Count_Vehicles},
    {"Van", van, &DinoCollider::Count_Vehicles},
    {"SchoolBus", schoolBus, &DinoCollider::Count_schoolStuff, 8},
    {"Truck", crossingTruck, &DinoCollider::Count_Vehicles},
};

class SmashedTraffic : public OpponentScene, public ::testing::WithParamInterface<Case> {};

TEST_P(SmashedTraffic, TheGiantWalksOnOverTheWreckAndCountsItOnce) {
  startLevel(1);
  beginPlay();
  placeDino({0, 0.2f, 0});
  eng::GameObject& vehicle = GetParam().place(*world_);
  const int counted = handler().*GetParam().counter;
  const int score = handler().ScoreInGame;
  runFrames(2);

  eng::systemOf<eng::InputSystem>(*world_)->injectKey(eng::Key::W, true);
  runSeconds(GetParam().walk);

  EXPECT_EQ(vehicle.tag(), "SecondHit");
  EXPECT_EQ(handler().*GetParam().counter, counted + 1);
  EXPECT_EQ(handler().ScoreInGame, score + 30);
  EXPECT_GT(dinoPosition().x, kMinPace * GetParam().walk) << "held back";
  EXPECT_LT(vehicle.transform().position().x, dinoPosition().x) << "shoved ahead, not crossed";
  EXPECT_LT(vehicle.getComponent<eng::BoxCollider>()->size().y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, SmashedTraffic, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace opponents::test
