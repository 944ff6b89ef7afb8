/*
 * Builds one 64-bit key by chaining values through a multiply-and-shift mixer, where each hash so
 * far seeds the next. The result therefore depends on order: the same pieces listed in another
 * order give another key. hashNavInput feeds the settings and then the pieces into a Hasher, which
 * passes raw bytes to hashBytes.
 */
#include "engine/nav/nav_input.h"

#include <cstring>
#include <type_traits>

namespace eng {
namespace {

// Bumped whenever the bake pipeline changes what it produces, so old cache files are not used.
constexpr std::uint64_t kBakeFormatVersion = 1;

constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;

std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
  h ^= word;
  h *= kMul;
  return h ^ (h >> 31);
}

class Hasher {
 public:
  template <typename T>
  void add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    hash_ = hashBytes(&value, sizeof value, hash_);
  }
  template <typename T>
  void addArray(const std::vector<T>& values) {
    // The count goes in first, so moving an element from the end of one array to the start of the
    // next changes the hash.
    add(values.size());
    hash_ = hashBytes(values.data(), values.size() * sizeof(T), hash_);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = kBakeFormatVersion;
};

}  // namespace

std::uint64_t hashBytes(const void* data, std::size_t size, std::uint64_t seed) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::uint64_t h = mix(seed ^ 0xC2B2AE3D27D4EB4Full, size);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    h = mix(h, word);
  }
  // The last 0 to 7 bytes are padded with zeros: 11 bytes make one full word and a tail of 3. The
  // size mixed in at the start keeps inputs that differ only in trailing zeros apart.
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes + i, size - i);
  return mix(h, tail);
}

std::uint64_t hashNavInput(const NavInput& input) {
  Hasher hasher;
  const NavBakeSettings& s = input.settings;
  // Every field but the thread count, which does not change the result.
  for (float value : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb,
                      s.agentMaxSlope, s.maxEdgeLength, s.maxSimplificationError,
                      s.detailSampleDistance, s.detailSampleMaxError}) {
    hasher.add(value);
  }
  for (int value : {s.tileCells, s.minRegionCells, s.mergeRegionCells}) hasher.add(value);
  hasher.add(input.pieces.size());
  for (const NavPiece& piece : input.pieces) {
    hasher.addArray(piece.positions);
    hasher.addArray(piece.indices);
    hasher.add(piece.area);
    hasher.add(piece.walkable);
  }
  return hasher.value();
}

}  // namespace eng
