#pragma once
// On a collider laid over the full-screen map: dragging on it pans the map camera against the
// pointer (dragging right moves the camera toward -x, so the map slides with the finger), 25
// world units per unit of the pointer movement axes. Each press starts the pan afresh from where
// the camera is.

#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class Camera;
}

class MoveMap : public eng::Behaviour {
 public:
  eng::Ref<eng::Camera> bigMapView;
  eng::vec3 offset{0};
  eng::vec3 currentStartPosition{0};
  eng::vec3 curScreenPoint{0};

  static constexpr float kPanPerAxisUnit = 25;

  static void describe(eng::ClassInfo<MoveMap>& c);

  void onFirstFrame() override;
  void onPointerDown(const eng::PointerEvent& event) override;
  void onPointerDrag(const eng::PointerEvent& event) override;
};
