#pragma once
// A smoothed mouse look for a rig: mouse movement (or, in mobile mode, the offsets that touch
// controls would feed) turns it about the world's vertical axis and tilts it, each angle capped
// and held within its limits, and the rig eases toward that aim without rolling. The cursor
// stays shown (this engine never hides it).

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"
#include "engine/core/transform.h"

class SmoothMouseLook : public eng::Behaviour {
 public:
  float sensitivity = 2;
  float sensitivityAmt = 4;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -85;
  float maximumY = 85;
  float MaxXToSee = 0;  // 0: no cap
  float MaxYToSee = 0;
  float rotationX = 0;
  float rotationY = 0;
  float smoothSpeed = 0.35f;
  float SenXMult = 1;
  float SenYMult = 1;
  bool MobileControll = false;

  static inline eng::Static<float> offsetX{0};
  static inline eng::Static<float> offsetY{0};
  static inline eng::Static<eng::Ref<SmoothMouseLook>> mee;

  static void describe(eng::ClassInfo<SmoothMouseLook>& c);

  void onFirstFrame() override;
  void onFrame() override;
  void ChangeMinMaxValues();

 private:
  void addInput(float timeScale);
  void holdWithinLimits();

  eng::quat originalRotation{1, 0, 0, 0};
  eng::Ref<eng::Transform> myTransform;
};
