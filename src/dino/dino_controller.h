#pragma once
// The player dinosaur's root: places the selected model at the level's start point, turns the
// movement stick and the arrow keys into walking, running, turning and jumping every frame,
// cross-fades the model's clips and plays footsteps. Other behaviours reach the dinosaur through
// `myScript`: its health record, its health bar and its travel vector.
//
// The dinosaur travels along the root's local +X axis.

#include <string_view>
#include <vector>

#include "dino/model_clips.h"
#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

class Dino_Obj;

namespace eng {
class LineRenderer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

class DinoController : public eng::Behaviour {
 public:
  static inline eng::Static<eng::Ref<DinoController>> myScript;

  eng::vec3 MoveDir{0};  // this frame's travel vector: the root's +X times MoveSpeed
  float MoveSpeed = 0;
  float RotateSpeed = 0;                          // degrees per second of the last turning step
  std::vector<eng::Ref<eng::GameObject>> MyDino;  // the models, by stored selection
  eng::vec3 DinoMovement{0};  // MoveDir as the last input step left it; knocks push along it
  bool Is_Jump = false;
  int DinoCount = 0;
  eng::Ref<eng::GameObject> Sound_FootStep;
  eng::Ref<eng::ui::Text> MyHelpText;
  eng::Ref<eng::GameObject> MyCameraa;
  eng::Ref<Dino_Obj> MainDino_player;
  eng::Ref<eng::ui::Image> HealthObj_ui;
  eng::Ref<eng::LineRenderer> LineObjM;
  eng::Ref<eng::GameObject> MyDinoPlaces;
  std::vector<eng::Ref<eng::GameObject>> LevelsObj;  // start points, level n at index n - 1
  bool IsForward = false;
  float Forward_speed = 0;  // the speed factor of running, kept from the last walk or run
  float VerticalForce = 0;
  float HorizontalForce = 0;

  static void describe(eng::ClassInfo<DinoController>& c);

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onContactBegin(const eng::ContactEvent& contact) override;

  void WalkForward();
  void RunForward();
  void WalkBackward();
  // One frame of turning; the three names behave alike and ignore their argument.
  void MoveLeft(int _rot);
  void MoveRight(int _rot);
  void MoveRightN(int _rot);
  void JumpUp();
  void JumpFalse();
  void JumpFromButton();
  void MakeIdle();
  void DieAnimation();
  void FootStep();

 private:
  void placeAtLevelStart();
  void walkStep(float vertical);
  void turnStep();
  void turningWhileForward();
  void turningWhileBack();
  void move(float factor);
  // Cross-fades the selected model; the engine's default fade unless given.
  void crossFade(std::string_view clip, float fade = dino::kDefaultFade) const;
};
