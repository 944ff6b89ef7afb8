#pragma once
// The player dinosaur of the forest: always the first model, steered by the cross-platform
// layer's "Vertical" and "Horizontal" axes and its "Jump" button, the arrow keys and space.
// Every frame it walks, runs or backs up along its heading, turns at a fixed rate, jumps, and
// cross-fades the model's clips; `DinoMovement` keeps the frame's travel for the knocks of the
// contact handler.
//
// The dinosaur travels along the root's local +X axis; the vertical axis scales the travel
// vector, so pulling back reverses it.

#include <string_view>
#include <vector>

#include "dino/model_clips.h"
#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

class DinoCtrl_F : public eng::Behaviour {
 public:
  eng::vec3 MoveDir{0};   // this frame's travel: heading x vertical axis x MoveSpeed
  float MoveSpeed = 0;    // 10 from the first frame
  float RotateSpeed = 0;  // degrees per second, 40 once turning
  std::vector<eng::Ref<eng::GameObject>> MyDino;  // the models (content)
  eng::vec3 DinoMovement{0};                      // last frame's MoveDir
  bool Is_Jump = false;
  int DinoCount = 0;  // index into MyDino

  static inline eng::Static<eng::Ref<DinoCtrl_F>> myScript;

  static void describe(eng::ClassInfo<DinoCtrl_F>& c);

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onContactBegin(const eng::ContactEvent& contact) override;

  // An upward impulse of 3000 unless already jumping; "JumpFalse" ends the jump after 1 s.
  void JumpUp();
  void JumpFalse();
  // As a press of space.
  void JumpFromButton();
  // Cross-fades the model to "IdleNew" over 0.5 s.
  void MakeIdle();

 private:
  void move(float factor);
  void turn(float degreesPerSecond);
  void crossFade(std::string_view clip, float fade = dino::kDefaultFade) const;
  void setClipSpeed(std::string_view clip, float speed) const;
};
