/*
 * Pans the map camera by adding the movement gathered since the press to the position it had at
 * that press.
 */
#include "camera/move_map.h"

#include "engine/core/components.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"

void MoveMap::describe(eng::ClassInfo<MoveMap>& c) {
  c.name("MoveMap")
      .field("bigMapView", &MoveMap::bigMapView)
      .field("offset", &MoveMap::offset)
      .field("currentStartPosition", &MoveMap::currentStartPosition)
      .field("curScreenPoint", &MoveMap::curScreenPoint);
}

void MoveMap::onFirstFrame() {
  currentStartPosition = bigMapView->transform().position();
}

void MoveMap::onPointerDown(const eng::PointerEvent&) {
  offset = bigMapView->transform().position();
  curScreenPoint = eng::vec3(0);
}

void MoveMap::onPointerDrag(const eng::PointerEvent&) {
  const eng::Input& in = eng::input();
  // Two readings of 0.2 add up to x = -10; y stays 0, so the camera keeps the height it had at the
  // press.
  curScreenPoint.x -= kPanPerAxisUnit * in.axis("Mouse X");
  curScreenPoint.z -= kPanPerAxisUnit * in.axis("Mouse Y");
  bigMapView->transform().setPosition(offset + curScreenPoint);
}
