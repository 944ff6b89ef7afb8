#pragma once
// A decorative scale pulse: the object grows from (x, y) to its own scale with the scene's
// ease and loop. It plays when the behaviour first runs and again whenever it is switched back
// on (the store enables one panel's pulse at a time); switched off, the pulse stops and the
// object gets its own scale back.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/options.h"
#include "engine/tween/tween.h"

class ScaleObj : public eng::Behaviour {
 public:
  float _xx = 1;
  float _yy = 1;
  float _time = 1;
  float _delay = 0;
  eng::tween::Ease _easetype = eng::tween::Ease::linear;
  eng::tween::LoopType _looptype = eng::tween::LoopType::none;

  static void describe(eng::ClassInfo<ScaleObj>& c);

  void onFirstFrame() override;
  void onShown() override;
  void onHidden() override;

 private:
  void play();

  bool started_ = false;
  eng::vec3 restScale_{1};
  eng::tween::Tween pulse_;
};
