#include "engine/core/math.h"

#include <cmath>

namespace eng {

float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped -= 360.0f;  // fmod of tiny negatives can round up to 360
  return wrapped == 0.0f ? 0.0f : wrapped;   // no negative zero in read-backs
}

float lerpAngle(float from, float to, float t) {
  float delta = wrapDegrees(to - from);
  if (delta > 180) delta -= 360;
  return from + delta * t;
}

quat fromEuler(vec3 degrees) {
  const vec3 r = glm::radians(degrees);
  const quat qx = glm::angleAxis(r.x, kRight);
  const quat qy = glm::angleAxis(r.y, kUp);
  const quat qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

vec3 toEuler(quat rotation) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so m[c][r].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y;
  float z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: Y and Z turn about the same axis, so put it all in Y.
    z = 0;
    y = std::atan2(sinX * m[1][0], m[0][0]);
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

quat lookRotation(vec3 direction, vec3 up) {
  const float length = glm::length(direction);
  if (length < 1e-6f) return quat(1, 0, 0, 0);
  const vec3 z = direction / length;
  vec3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) {
    // Direction parallel to up: any right vector will do; keep the turn about X.
    x = glm::cross(kForward, z);
    if (glm::length(x) < 1e-6f) x = kRight;
  }
  x = glm::normalize(x);
  const vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace eng
