// Jumping in the real city, with the dinosaur's own body and the HUD's controls: a jump lands
// before the next may start, so none stacks, the flag is up for as long as the dinosaur is off
// the ground, and no finger held anywhere makes it climb.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "city_level.h"
#include "dino/dino_controller.h"
#include "engine/input/input_system.h"

namespace {

class CityJump : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content::test::quietCityRuns(); }

  void SetUp() override {
    world = content::test::loadCityLevel(0, 1);
    content::test::runFrames(*world, 60);  // settled on the road
    dino = DinoController::myScript.get();
    input = world->system<eng::InputSystem>();
    ground = height();
  }

  float height() const { return dino->transform().position().y; }
  bool airborne() const { return height() > ground + 0.05f; }

  // Runs `frames` frames, calling `act` with the frame number first; counts take-offs and
  // checks the flag on every frame spent in the air.
  struct Flight {
    int takeOffs = 0;
    float highest = 0;
  };
  Flight fly(
      int frames, const std::function<void(int)>& act = [](int) {}) {
    Flight flight;
    bool wasUp = false;
    for (int frame = 0; frame < frames; ++frame) {
      act(frame);
      content::test::runFrames(*world, 1);
      const bool up = airborne();
      if (up && !wasUp) ++flight.takeOffs;
      if (up) {
        EXPECT_TRUE(dino->Is_Jump) << "in the air without the jump flag, frame " << frame;
      }
      flight.highest = std::max(flight.highest, height() - ground);
      wasUp = up;
    }
    return flight;
  }

  std::unique_ptr<eng::World> world;
  DinoController* dino = nullptr;
  eng::InputSystem* input = nullptr;
  float ground = 0;
};

struct HeldFinger {
  const char* where;
  eng::vec2 at;  // screen pixels of the 1280 x 800 canvas
  int jumps;
};

// A finger held for five seconds: on the movement stick, on the jump button, in the open.
TEST_F(CityJump, AFingerHeldAnywhereNeverMakesTheDinosaurClimb) {
  const HeldFinger fingers[] = {
      {"on the movement stick", {180, 180}, 0},
      {"on the jump button", {1135, 155}, 1},
      {"in the middle of the street", {640, 420}, 0},
  };
  for (const HeldFinger& finger : fingers) {
    SCOPED_TRACE(finger.where);
    SetUp();
    input->injectTouch(3, eng::TouchPhase::Began, finger.at);
    const Flight flight = fly(300);
    input->injectTouch(3, eng::TouchPhase::Ended, finger.at);
    EXPECT_LT(flight.highest, 2.0f);
    EXPECT_EQ(flight.takeOffs, finger.jumps);
  }
}

// Space pressed again and again, faster than a jump lasts: each jump lands before the lock
// lets the next one go, so the dinosaur hops and never stacks jumps into a climb.
TEST_F(CityJump, JumpsPressedInARowLandBetweenAndNeverStack) {
  const Flight flight = fly(300, [&](int frame) {
    if (frame % 15 == 0) input->injectKey(eng::Key::Space, true);
    if (frame % 15 == 2) input->injectKey(eng::Key::Space, false);
  });
  EXPECT_GE(flight.takeOffs, 4);
  EXPECT_LT(flight.highest, 2.0f);
  EXPECT_FALSE(airborne());
}

TEST_F(CityJump, TheGamepadsSouthButtonTwiceGivesTwoJumps) {
  const auto press = [&](int frame) {
    if (frame == 0 || frame == 90) input->injectGamepadButton("a", true);
    if (frame == 3 || frame == 93) input->injectGamepadButton("a", false);
  };
  const Flight flight = fly(200, press);
  EXPECT_EQ(flight.takeOffs, 2);
  EXPECT_GT(flight.highest, 0.3f);
  EXPECT_FALSE(dino->Is_Jump);  // nothing left stuck: space still jumps
  input->injectKey(eng::Key::Space, true);
  EXPECT_EQ(fly(60).takeOffs, 1);
}

}  // namespace
