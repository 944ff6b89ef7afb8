#pragma once
// The engine's one random generator, seeded from the command line so headless runs repeat.

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t seed) { engine_.seed(seed); }

  // Integer in [min, maxExclusive); min when the range is empty.
  int range(int min, int maxExclusive);
  // Float in [min, max], both bounds included.
  float range(float min, float max);
  // Float in [0, 1].
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

Random& random();

}  // namespace eng
