#pragma once
// Camera-stick aiming, on a camera under the aiming rig. While the camera stick is held
// (the joystick's PointerMove), its horizontal axis turns `MParent` about its own vertical axis
// (21 degrees a second at full tilt) and its vertical axis sets the guns' tilt, -25 degrees (up)
// to 15 (down), kept as PitchStored once the stick lets go; this camera eases its own tilt
// toward the guns'. Touchcount_txt shows the tilt asked for and the tilt kept.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace eng::ui {
class Text;
}

class FirstPersonCamera : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> MParent;
  eng::Ref<eng::ui::Text> Touchcount_txt;

  static void describe(eng::ClassInfo<FirstPersonCamera>& c);

  void onFrame() override;

  float pitchStored() const { return PitchStored; }

 private:
  void easeTilt(float dt);

  float pitch = 0;
  float PitchStored = 0;
};
