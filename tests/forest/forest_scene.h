#pragma once
// A small forest level for the forest behaviour tests: the timer and in-level screen controller
// the targets reach, the target tracker, and the dinosaur (a root with its body and the forest
// controller, a "Dino" collider with the contact handler, one model with the three clips), with
// props to hit. Stepped at 60 frames a second with an in-memory store.
//
// Input and clip queries live in separate sources: the input and animation headers cannot share
// a translation unit yet.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "forest/dino_collider_f.h"
#include "forest/dino_ctrl_f.h"
#include "forest/forest_task_script.h"
#include "level/game_timer_handler.h"

namespace eng {
class InputSystem;
class Rigidbody;
namespace ui {
class Text;
}
}  // namespace eng

namespace forest::test {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr float kDinoMass = 300;

class ForestScene : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  void frames(int count);
  void seconds(float duration) { frames(static_cast<int>(duration * 60 + 0.5f)); }

  // The tracker on `level`, its targets assigned, and the dinosaur; one frame has run.
  void buildLevel(int level);
  // A tagged prop with a box collider, apart from everything else; `withBody` gives it a body
  // that gravity leaves alone.
  eng::GameObject& prop(const std::string& tag, bool withBody = false);
  // Through the engine's guard, as a physics contact arrives.
  void hit(eng::GameObject& obj);
  eng::Rigidbody* bodyOf(const eng::GameObject& object) const;

  // ---- Input (forest_scene_input.cpp). ----
  void key(const std::string& name, bool down);
  void axis(const std::string& name, float value);
  void virtualButton(const std::string& name, bool down);

  // ---- Clips (forest_scene_clips.cpp). ----
  void addClips(eng::GameObject& model);
  // The clip that has faded fully in, or "" when none has.
  std::string fullClip() const;
  float clipSpeed(const std::string& clip) const;

  eng::WorldHandle world;
  eng::InputSystem* input = nullptr;
  GameTimerHandler* timer = nullptr;
  ForestTaskScript* task = nullptr;
  eng::GameObject* dinoRoot = nullptr;
  eng::GameObject* model = nullptr;
  DinoCtrl_F* controller = nullptr;
  DinoCollider_F* handler = nullptr;
  eng::ui::Text* scoreText = nullptr;

 private:
  int propCount_ = 0;
};

}  // namespace forest::test
