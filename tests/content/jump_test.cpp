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
#include "engine/ui/element.h"

namespace {

class CityJump : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content::test::quietCityRuns(); }

  void SetUp() override {
    world = content::test::loadCityLevel(0, 2);
    content::test::runFrames(*world, 90);
    content::test::closeBriefing(*world);  // it lies over the HUD's buttons
    content::test::runFrames(*world, 30);  // settled on the road
    dino = DinoController::myScript.get();
    input = eng::systemOf<eng::InputSystem>(*world);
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

  eng::WorldHandle world;
  DinoController* dino = nullptr;
  eng::InputSystem* input = nullptr;
  float ground = 0;
};

// The centre of a HUD element, in screen pixels.
eng::vec2 centreOf(eng::World& world, const char* name) {
  const eng::UiRect rect = eng::ui::element(*eng::find(world, name)).rect();
  return eng::input().toScreen({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
}

struct HeldFinger {
  const char* where;
  const char* on;  // the HUD element under the finger, or nullptr for the open street
  int jumps;
};

// A finger held for five seconds: on the movement stick, on the jump button, in the open.
TEST_F(CityJump, AFingerHeldAnywhereNeverMakesTheDinosaurClimb) {
  const HeldFinger fingers[] = {
      {"on the movement stick", "MoveJoystick", 0},
      {"on the jump button", "JumpButton", 1},
      {"in the middle of the street", nullptr, 0},
  };
  for (const HeldFinger& finger : fingers) {
    SCOPED_TRACE(finger.where);
    SetUp();
    const eng::vec2 at = finger.on ? centreOf(*world, finger.on) : eng::vec2(640, 400);
    input->injectTouch(3, eng::TouchPhase::Began, at);
    const Flight flight = fly(300);
    input->injectTouch(3, eng::TouchPhase::Ended, at);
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
