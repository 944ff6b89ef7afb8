#pragma once
// Engine units, degrees and seconds. X right, Y up, Z forward (left-handed, as the content
// expects). Euler angles apply Z, then X, then Y; read back they lie in 0..360.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr vec3 kRight{1, 0, 0};
inline constexpr vec3 kUp{0, 1, 0};
inline constexpr vec3 kForward{0, 0, 1};

// Rotation from Euler angles in degrees (Z first, then X, then Y).
quat fromEuler(vec3 degrees);
// Euler angles in degrees, each in [0, 360), of a rotation.
vec3 toEuler(quat rotation);
// Rotation that turns +Z toward `direction` with `up` kept as close to up as possible.
quat lookRotation(vec3 direction, vec3 up = kUp);
// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float degrees);
// Moves angle `from` toward `to` the shorter way round, by the share `t` of the difference.
float lerpAngle(float from, float to, float t);

}  // namespace eng
