#pragma once
// Turns its object about its vertical axis while the pointer drags over it: right or up turns it
// one way, left or down the other. A press on the object starts the drag, a release there ends
// it; UI events can hold it on with SwipeEnabler and SwipeDisable, which count: the drag stops
// with the last SwipeDisable. Mytxt shows the state ("True 1").

#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng::ui {
class Text;
}

class MouseDragFun : public eng::Behaviour {
 public:
  eng::Ref<eng::ui::Text> Mytxt;
  int countt = 0;
  eng::vec3 _mouseReference{0};
  bool Swipe = false;
  float _sensitivity = 0.4f;
  eng::vec3 _mouseOffset{0};
  eng::vec3 _rotation{0};

  static void describe(eng::ClassInfo<MouseDragFun>& c);

  void onFrame() override;
  void onPointerDown(const eng::PointerEvent& event) override;
  void onPointerUp(const eng::PointerEvent& event) override;
  void SwipeEnabler();
  void SwipeDisable();
};
