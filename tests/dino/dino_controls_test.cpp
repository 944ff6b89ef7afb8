// The controllers a player holds besides the arrow keys: a gamepad's stick alone and the
// keyboard thumb on W A S D walk, run and turn the dinosaur with the clips that go with it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dino_scene.h"

namespace dino::test {
namespace {

class DinoControls : public DinoScene {
 protected:
  void SetUp() override {
    DinoScene::SetUp();
    buildLevel();
    buildDino();
    frames(1);
  }

  // Distance walked and degrees turned over one second.
  struct Motion {
    float path = 0;
    float degrees = 0;
  };
  Motion oneSecond() {
    Motion motion;
    const float startYaw = dinoRoot->transform().eulerAngles().y;
    for (int i = 0; i < 60; ++i) {
      const eng::vec3 before = dinoRoot->transform().position();
      frames(1);
      motion.path += glm::distance(before, dinoRoot->transform().position());
    }
    motion.degrees = yawDistance(startYaw, dinoRoot->transform().eulerAngles().y);
    return motion;
  }
};

struct StickCase {
  const char* name;
  float lefty;  // SDL's sign: pushed up is negative
  float speed;
  const char* clip;
};

// No finger and no key: the gamepad's stick alone must count as held, or the idle fade fights
// the walk and run clips every frame while the dinosaur moves.
TEST_F(DinoControls, AGamepadStickAloneWalksOrRunsWithItsClip) {
  const StickCase cases[] = {
      {"gentle walk", -0.3f, 9, "WalkNew"}, {"walk", -0.5f, 9, "WalkNew"},
      {"run", -0.9f, 13.5f, "RunNew"},      {"full run", -1, 15, "RunNew"},
      {"pulled back", 0.5f, 5, "WalkNew"},  {"resting in its dead zone", -0.1f, 0, "IdleNew"},
  };
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.name);
    gamepadAxis("lefty", c.lefty);
    seconds(1);
    EXPECT_EQ(fullClip(*models[0]), c.clip);
    EXPECT_NEAR(oneSecond().path, c.speed, 1e-2);
    gamepadAxis("lefty", 0);
    seconds(1);
  }
}

struct ThumbCase {
  const char* keys;  // held together, comma separated
  float speed;       // along the path, units per second
  float degrees;     // turned per second, clockwise from above
  const char* clip;  // turning on the spot keeps the clip it has
};

std::vector<std::string> keyNames(const char* list) {
  std::vector<std::string> names;
  for (const char* from = list; *from;) {
    const char* end = std::strchr(from, ',');
    names.emplace_back(from, end ? end : from + std::strlen(from));
    from = end ? end + 1 : from + names.back().size();
  }
  return names;
}

// W walks, Shift runs, S pulls back, A and D turn: alone they turn on the spot at the stick's
// full rate, together with W the dinosaur curves.
TEST_F(DinoControls, TheKeyboardThumbWalksRunsAndTurns) {
  const ThumbCase cases[] = {
      {"w", 9, 0, "WalkNew"},
      {"w,left shift", 15, 0, "RunNew"},
      {"s", 5, 0, "WalkNew"},
      {"a", 0, -60, "IdleNew"},
      {"d", 0, 60, "IdleNew"},
      {"w,a", 9 + 1.5f * 10 * 0.4472f, -60 * 0.8944f, "RunNew"},
      // The thumb crosses the walk band on its way to the rim, so the dinosaur walks forward
      // first, and then the run and the sideways push's run both carry it.
      {"w,d,left shift", 2 * 1.5f * 10 * 0.7071f, 60 * 0.7071f, "RunNew"},
  };
  for (const ThumbCase& c : cases) {
    SCOPED_TRACE(c.keys);
    newWorld();
    buildLevel();
    buildDino();
    frames(1);
    for (const std::string& name : keyNames(c.keys)) key(name, true);
    seconds(0.5f);  // the thumb has travelled and the clip faded in
    const Motion motion = oneSecond();
    EXPECT_NEAR(motion.path, c.speed, 0.05f);
    EXPECT_NEAR(motion.degrees, c.degrees, 0.05f);
    EXPECT_EQ(fullClip(*models[0]), c.clip);
  }
}

}  // namespace
}  // namespace dino::test
