#pragma once
// A touch marker: moves the marker object `aa` to the point of the scene under a finger (the
// only finger, or the one with id 0), shows the touch count, finger id and pressure in M2Txt and
// logs the object tapped. When finger 0 lifts while a second finger stays, the second one takes
// over as finger 0.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace eng::ui {
class Text;
}

class TouchTest : public eng::Behaviour {
 public:
  eng::Ref<eng::ui::Text> M2Txt;
  eng::Ref<eng::GameObject> aa;
  int fingerId = -1;

  static constexpr float kMarkerDepth = -8.5f;

  static void describe(eng::ClassInfo<TouchTest>& c);

  void onFrame() override;
};
