#pragma once
// A small city level for the dinosaur tests: the level furniture the dinosaur and its contact
// table reach (timer, mission, in-level screens, score pop-up, main camera) and the dinosaur
// itself with four models, two start points, a footstep, a health bar and a help text. Stepped
// at 60 frames a second with an in-memory store.
//
// Input and clip queries live in their own sources: the input and animation headers cannot
// share a translation unit yet.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dino/dino_collider.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/city_task_script.h"
#include "level/game_timer_handler.h"
#include "level/play_area.h"
#include "menu/text_up.h"

namespace eng {
class AudioSource;
class InputSystem;
class Rigidbody;
}  // namespace eng

namespace dino::test {

inline constexpr float kFrame = 1.0f / 60;

// Signed degrees from one yaw to another, in -180..180.
inline float yawDistance(float from, float to) {
  return std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
}

class DinoScene : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // A fresh world with the systems the dinosaur needs and the statics back at their start.
  void newWorld();
  void frames(int count);
  void seconds(float duration) { frames(static_cast<int>(duration * 60 + 0.5f)); }

  // ---- Building. ----
  // The timer, mission, screens, score pop-up and main camera.
  void buildLevel();
  // The dinosaur, with the stored selection and level set first. Nothing runs until a frame.
  DinoController& buildDino(int selected = 0, int level = 1);
  // A tagged prop with a box collider and no body, far from everything else.
  eng::GameObject& prop(const std::string& tag, const std::string& name = "Prop");
  // A hidden child, as wrecked looks and effects are.
  eng::GameObject& child(eng::GameObject& parent, const std::string& name, bool active = false);
  // A HUD mission row: an icon and, as child 1, the text `label`.
  eng::GameObject& missionRow(const std::string& label);
  eng::ui::Text& rowText(eng::GameObject& row);
  // An audio source with a short clip.
  eng::AudioSource& sound(eng::GameObject& on);

  // ---- Input. ----
  void holdStick(const std::string& axis, float value);
  void key(const std::string& name, bool down);
  void virtualButton(const std::string& name, bool down);
  void finger(int id, bool down);
  // SDL's names: "leftx", "lefty" (down positive), "a" (south), ...
  void gamepadAxis(const std::string& name, float value);
  void gamepadButton(const std::string& name, bool down);

  // ---- Clips (dino_scene_clips.cpp). ----
  void addClips(eng::GameObject& model);
  // The clip that has faded fully in, or "" when none has.
  std::string fullClip(const eng::GameObject& model) const;
  float clipWeight(const eng::GameObject& model, const std::string& clip) const;
  bool clipPlaying(const eng::GameObject& model, const std::string& clip) const;

  // Markers the score pop-up has made so far.
  int markerCount() const;
  eng::Rigidbody* bodyOf(const eng::GameObject& object) const;

  eng::WorldHandle world;
  eng::InputSystem* input = nullptr;

  GameTimerHandler* timer = nullptr;
  CityTaskScript* task = nullptr;
  PlayArea* screens = nullptr;
  Text_Up* popups = nullptr;
  eng::ui::Text* targetText = nullptr;

  eng::GameObject* dinoRoot = nullptr;
  DinoController* controller = nullptr;
  DinoCollider* handler = nullptr;
  std::vector<eng::GameObject*> models;
  eng::GameObject* places = nullptr;
  eng::GameObject* camera = nullptr;
  eng::GameObject* footstep = nullptr;
  eng::ui::Text* helpText = nullptr;
  eng::ui::Image* healthBar = nullptr;

 private:
  int propCount_ = 0;
};

// Start points of the two levels the fixture knows.
inline const eng::vec3 kStartOfLevel1{5, 0, 7};
inline const eng::vec3 kStartOfLevel2{-40, 0, 12};
inline constexpr float kStartYawOfLevel1 = 90;
inline constexpr float kDinoMass = 100;

}  // namespace dino::test
