#pragma once
// A frame-time readout: the frame time smoothed over about ten frames, in milliseconds and
// frames per second.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace eng::ui {
class Text;
}

class FPSDisplay : public eng::Behaviour {
 public:
  float deltaTime = 0;
  float msec = 0;
  float fps = 0;
  eng::Ref<eng::ui::Text> Fpstxtt;

  static void describe(eng::ClassInfo<FPSDisplay>& c);

  void onFrame() override;
};
