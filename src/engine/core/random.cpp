#include "engine/core/random.h"

namespace eng {

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(maxExclusive) - min;
  // Rejection keeps the result unbiased for any span.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  // 24 bits map exactly onto [0, 1] with both ends reachable.
  const double unit = static_cast<double>(engine_() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(min + (max - min) * unit);
}

Random& random() {
  static Random generator;
  return generator;
}

}  // namespace eng
