// Smashed traffic: the giant walks into a car, taxi or van standing across its way, wrecks it
// and walks on over the burnt shell and its flying pieces instead of shoving it ahead until
// something pins it and holds the giant.
// The wreck is counted and scored once, as the contact table says.

#include <gtest/gtest.h>

#include <string>

#include "content/city/wreck_props.h"
#include "dino/dino_collider.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "opponent_scene.h"

namespace opponents::test {
namespace {

using eng::vec3;

constexpr float kWreckX = 25;  // straight ahead of the dinosaur, crosswise to its way

struct Case {
  std::string name;
  content::CarKind kind;
};

const Case kCases[] = {
    {"Sedan", content::CarKind::Sedan},
    {"Taxi", content::CarKind::Taxi},
    {"Van", content::CarKind::Van},
};

class SmashedTraffic : public OpponentScene, public ::testing::WithParamInterface<Case> {};

TEST_P(SmashedTraffic, TheGiantWalksOnOverTheWreckAndCountsItOnce) {
  startLevel(1);
  beginPlay();
  placeDino({0, 0.2f, 0});
  eng::GameObject& vehicle =
      content::placeCar(*world_, nullptr, GetParam().kind, 0, {{kWreckX, 0, 0}, 90});
  const int counted = handler().Count_Vehicles;
  const int score = handler().ScoreInGame;
  runFrames(2);

  world_->system<eng::InputSystem>()->injectKey(eng::Key::W, true);
  runSeconds(5);

  EXPECT_EQ(vehicle.tag(), "SecondHit");
  EXPECT_EQ(handler().Count_Vehicles, counted + 1);
  EXPECT_EQ(handler().ScoreInGame, score + 30);
  // Well past where the wreck stood, and past the wreck itself.
  EXPECT_GT(dinoPosition().x, kWreckX + 15) << "held at x " << dinoPosition().x;
  EXPECT_LT(vehicle.transform().position().x, dinoPosition().x) << "shoved ahead, not crossed";
  EXPECT_LT(vehicle.getComponent<eng::BoxCollider>()->size().y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, SmashedTraffic, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace opponents::test
