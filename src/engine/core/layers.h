#pragma once
// Scene objects sit on one of 32 layers; masks pick layers by bit (bit i = layer i).

#include <cstdint>

namespace eng {

inline constexpr int kLayerCount = 32;
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

}  // namespace eng
