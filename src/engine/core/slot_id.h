#pragma once
// The one id type of the engine's tables (scene objects, colliders, bodies, navigation agents):
// a slot index plus the generation the slot had when the id was made. When the slot's occupant
// goes, its generation moves on, so an id kept past removal reads as missing instead of naming
// the slot's next occupant. The tag keeps ids of different tables apart.

#include <compare>
#include <cstddef>
#include <cstdint>

namespace eng {

template <class Tag>
struct SlotId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names anything

  bool isNull() const { return generation == 0; }
  explicit operator bool() const { return generation != 0; }
  friend auto operator<=>(SlotId, SlotId) = default;
};

// For unordered containers keyed by ids.
struct SlotIdHash {
  template <class Tag>
  std::size_t operator()(SlotId<Tag> id) const noexcept {
    return (static_cast<std::size_t>(id.slot) << 32) ^ id.generation;
  }
};

}  // namespace eng
