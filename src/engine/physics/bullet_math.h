#pragma once
// Conversions between the engine's glm types and Bullet's.

#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace eng {

inline btVector3 toBt(vec3 v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion toBt(quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline vec3 toGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline quat toGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

// The rigid part of a pose; scale is applied to shapes, never to transforms.
inline btTransform toBtTransform(const Pose& pose) {
  return btTransform(toBt(pose.rotation), toBt(pose.position));
}

}  // namespace eng
