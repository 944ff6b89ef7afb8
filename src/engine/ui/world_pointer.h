#pragma once
// What the UI passes on to the scene when a pointer press hits no UI element. The scene or
// physics layer installs the handler: it casts a ray from the main camera through `screen`,
// finds the collider and raises onPointerDown / onPointerDrag / onPointerUp through
// World::dispatchPointer. Drag comes every frame while the pointer is held, moved or not; Up
// comes wherever the pointer is released, so the handler remembers which object took the Down.

#include <functional>

#include "engine/core/math.h"

namespace eng::ui {

enum class WorldPointerPhase { Down, Drag, Up };

struct WorldPointer {
  int pointerId = 0;  // finger id, or kMousePointerId
  WorldPointerPhase phase = WorldPointerPhase::Down;
  vec2 screen{0};         // screen pixels, origin bottom left (as screenPointToRay takes them)
  vec2 canvas{0};         // the same point in canvas units
  vec2 delta{0};          // screen pixels moved this frame
  bool canceled = false;  // Up because the contact was lost rather than lifted
};

using WorldPointerHandler = std::function<void(const WorldPointer&)>;

}  // namespace eng::ui
