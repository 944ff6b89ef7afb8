#pragma once
// Payloads of the hooks that the physics and input systems raise on behaviours.

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class GameObject;
class Component;

// A contact that began this physics step. `collider` is the collider of the receiving side
// (on the receiver's object or on a child that shares its body); `other*` is the far side.
struct ContactEvent {
  Ref<Component> collider;
  Ref<Component> otherCollider;
  Ref<GameObject> other;  // the object of the other collider
  vec3 point{0};
  vec3 normal{0};
  vec3 relativeVelocity{0};
};

// A collider that started to overlap a trigger. The receiver is the trigger's side or the
// entering side; `other*` is always the far side.
struct TriggerEvent {
  Ref<Component> collider;
  Ref<Component> otherCollider;
  Ref<GameObject> other;
};

// A pointer (mouse or finger) pressing, dragging or releasing over a collider.
struct PointerEvent {
  int pointerId = 0;
  vec2 position{0};  // canvas pixels, origin bottom left
  vec2 delta{0};
};

}  // namespace eng
