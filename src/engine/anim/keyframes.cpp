#include "engine/anim/keyframes.h"

#include <cmath>

namespace eng {
namespace {

// Below this angle the arc is as good as straight and the sine would divide by almost zero.
constexpr float kStraightAngle = 1e-3f;

}  // namespace

KeySegment<quat> KeySegment<quat>::between(const quat& a, const quat& b) {
  KeySegment s;
  float cosine = glm::dot(a, b);
  if (cosine < 0) {
    s.sign = -1;
    cosine = -cosine;
  }
  s.angle = std::acos(std::min(cosine, 1.0f));
  s.inverseSine = s.angle > kStraightAngle ? 1 / std::sin(s.angle) : 0;
  return s;
}

quat KeySegment<quat>::at(const quat& a, const quat& b, float f) const {
  if (inverseSine == 0) return glm::normalize(glm::lerp(a, sign * b, f));
  const float wa = std::sin((1 - f) * angle) * inverseSine;
  const float wb = std::sin(f * angle) * inverseSine * sign;
  return wa * a + wb * b;
}

}  // namespace eng
