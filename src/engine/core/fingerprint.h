#pragma once
// A 64-bit fingerprint fed value by value (floats by their bits), for telling cheaply whether
// what a kept picture shows has changed: the map views' pictures, the menu's level pictures.
// Not for security; equal inputs give equal prints in every run.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class Fingerprint {
 public:
  void add(std::uint64_t word) {
    hash_ ^= word + 0x9E3779B97F4A7C15ull + (hash_ << 6) + (hash_ >> 2);
    hash_ *= 0x100000001B3ull;
  }
  void add(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    add(std::uint64_t{bits});
  }
  void add(bool value) { add(std::uint64_t{value ? 1u : 0u}); }
  void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
  template <int N>
  void add(const glm::vec<N, float>& v) {
    for (int i = 0; i < N; ++i) add(v[i]);
  }
  void add(const glm::quat& q) { add(glm::vec4(q.x, q.y, q.z, q.w)); }
  void add(const glm::mat4& m) {
    for (int column = 0; column < 4; ++column) add(m[column]);
  }
  // The bytes of a list of plain values, eight at a time, and its length.
  template <class T>
  void addAll(const std::vector<T>& values) {
    const std::size_t size = values.size() * sizeof(T);
    add(std::uint64_t{values.size()});
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    for (std::size_t at = 0; at < size; at += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + at, std::min<std::size_t>(8, size - at));
      add(word);
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace eng
