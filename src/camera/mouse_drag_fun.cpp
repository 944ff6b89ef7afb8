/*
 * Turns pointer movement into a yaw of this object, frame by frame, while Swipe is set. Whatever
 * starts a drag also records the pointer, so the first step is measured from there and not from an
 * older drag.
 */
#include "camera/mouse_drag_fun.h"

#include <string>

#include "engine/core/components.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace {

eng::vec3 pointer() {
  return eng::vec3(eng::input().pointerPosition(), 0);
}

}  // namespace

void MouseDragFun::describe(eng::ClassInfo<MouseDragFun>& c) {
  c.name("MouseDragFun")
      .call("SwipeEnabler", &MouseDragFun::SwipeEnabler)
      .call("SwipeDisable", &MouseDragFun::SwipeDisable)
      .field("countt", &MouseDragFun::countt)
      .field("Swipe", &MouseDragFun::Swipe)
      .field("_sensitivity", &MouseDragFun::_sensitivity);
}

void MouseDragFun::onFrame() {
  Mytxt->setText(std::string(Swipe ? "True" : "False") + " " + std::to_string(countt));
  if (!Swipe) return;
  const eng::vec3 at = pointer();
  _mouseOffset = at - _mouseReference;
  // At the default sensitivity, 10 pixels along x and 5 along y give 15 * 0.4 = 6 degrees for this
  // frame.
  _rotation.y = (_mouseOffset.x + _mouseOffset.y) * _sensitivity;
  transform().rotate(_rotation, eng::Space::Self);
  _mouseReference = at;
}

void MouseDragFun::onPointerDown(const eng::PointerEvent&) {
  Swipe = true;
  _mouseReference = pointer();
  ++countt;
}

void MouseDragFun::onPointerUp(const eng::PointerEvent&) {
  Swipe = false;
}

void MouseDragFun::SwipeEnabler() {
  if (!Swipe) {
    _mouseReference = pointer();
    Swipe = true;
  }
  ++countt;
}

void MouseDragFun::SwipeDisable() {
  // The count drops on every call: going from 2 to 1 the drag continues, from 1 to 0 it ends.
  if (countt-- == 1) Swipe = false;
}
