#pragma once
// Pans and zooms the full-screen legend map. While the player drags on the map (the level
// controller's dragBegin), the map camera moves against the pointer in the ground plane (x from
// horizontal movement, z from vertical), scaled by the zoom, so the map slides with the finger.
// The zoom buttons ("ZoomIn", "ZoomOut") step the size of both map cameras by 50 within 50 to
// 500; two fingers pinching on the map, or the mouse wheel, zoom within the same limits. A pan
// keeps the view over the city (PanMin to PanMax in x and z).

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class Camera;
}

class SwipeHandler : public eng::Behaviour {
 public:
  eng::Ref<eng::Camera> bigMapView;
  eng::Ref<eng::Camera> bigMap2View;  // zooms with the map
  eng::vec3 offset{0};                // the map camera where the press began
  eng::vec3 currentStartPosition{0};  // the same, for reference
  eng::vec3 curScreenPoint{0};        // the drag so far
  float SwipeSpeed = -0.7f;           // world units per unit of pointer movement

  // Declared with the map and used by nothing.
  eng::vec2 firstPressPos{0};
  eng::vec2 secondPressPos{0};
  eng::vec2 currentSwipe{0};
  eng::Ref<eng::GameObject> ObjToDrag;
  eng::Ref<eng::GameObject> ZoomInBtn;
  eng::Ref<eng::GameObject> ZoomOutBtn;

  // The city's extent in x and z: the map's view stays inside it where it can.
  eng::vec2 PanMin{-1e6f};
  eng::vec2 PanMax{1e6f};

  static constexpr float kZoomStep = 50;
  static constexpr float kSmallest = 50;
  static constexpr float kLargest = 500;

  static void describe(eng::ClassInfo<SwipeHandler>& c);

  void onFirstFrame() override;
  void onFrame() override;
  void ButtonClick(eng::GameObject& button);

 private:
  void pan();
  bool pinch();
  void wheel();
  void setSize(float size);
  void keepOverTheCity();
};
