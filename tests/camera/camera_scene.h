#pragma once
// Small scenes for the camera tests: a world with input, physics and tweens, a stand-in
// dinosaur (a root facing along its +X with a 6 x 6 x 3 body box and one model that carries
// camera points, three guns and a look point, published as the game's dinosaur without running its
// controller), the city's follow rig on it, and buildings. Stepped at 60 frames a second.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/camera/follow_rig.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/math.h"
#include "engine/core/world_handle.h"

class CamScript;
class CameraSmoothFollowWithRotation;
class FollowLens;

namespace eng {
class InputSystem;
}

namespace cam::test {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr float kLookHeight = 6;
// Camera points in the model's space (+X ahead): behind, far, close, high on the left.
inline const std::vector<eng::vec3> kCamPoints{{-15, 8, 0}, {-22, 12, 0}, {-10, 5, 0}, {-8, 15, 6}};

class CameraScene : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void frames(int count);
  void seconds(float duration) { frames(static_cast<int>(duration * 60 + 0.5f)); }

  // The dinosaur at `at` heading `yaw` degrees (its +X turned), with camera points `points`.
  eng::GameObject& dinosaur(eng::vec3 at = {0, 0, 0}, float yaw = 0,
                            const std::vector<eng::vec3>& points = kCamPoints);
  // The city's follow rig on the dinosaur; call after dinosaur().
  void followRig();
  // A building (SeeThrough, box collider, mesh) standing on the ground with its base centre at
  // `at`.
  eng::GameObject& building(eng::vec3 at, eng::vec3 size);

  // The mouse's left button at screen pixels (origin bottom left).
  void mouse(eng::vec2 at, bool down);
  void mouseMove(eng::vec2 at);
  void stick(const char* axis, float value);

  eng::WorldHandle world;
  eng::InputSystem* input = nullptr;
  eng::GameObject* root = nullptr;   // the dinosaur
  eng::GameObject* model = nullptr;  // its one model
  content::FollowRig rig;
  CameraSmoothFollowWithRotation* follow = nullptr;
  CamScript* views = nullptr;
  FollowLens* lens = nullptr;
};

}  // namespace cam::test
