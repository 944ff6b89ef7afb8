#pragma once
// How area ids travel through Recast and Detour, and how area masks become Detour filters.
//
// Recast reserves area 0 for "not walkable", so during the voxel stages area a is carried as
// a + 1 and shifted back when the polygons are written. Detour polygons keep the area id itself
// (6 bits, so 0..31 fit) but filter paths by 16-bit flags: areas 0..14 get a flag bit each and
// areas 15..31 share bit 15. Nearest-point queries check the area itself and honour all 32 bits
// of a mask; path searches and crowd agents treat areas 15..31 as one group.

#include <cstdint>

#include "DetourNavMeshQuery.h"

namespace eng {

inline unsigned char recastAreaFor(std::uint8_t area) {
  return static_cast<unsigned char>(area + 1);
}
inline std::uint8_t areaFromRecast(unsigned char recastArea) {
  return static_cast<std::uint8_t>(recastArea - 1);
}

inline bool areaInMask(unsigned area, std::uint32_t mask) {
  return area < 32 && ((mask >> area) & 1u) != 0;
}

inline std::uint16_t polyFlagsForArea(std::uint8_t area) {
  return static_cast<std::uint16_t>(1u << (area < 15 ? area : 15));
}

inline std::uint16_t polyFlagsForMask(std::uint32_t mask) {
  const std::uint32_t low = mask & 0x7FFFu;
  const std::uint32_t high = (mask >> 15) != 0 ? 0x8000u : 0u;
  return static_cast<std::uint16_t>(low | high);
}

inline void configureFilter(dtQueryFilter& filter, std::uint32_t mask) {
  filter.setIncludeFlags(polyFlagsForMask(mask));
  filter.setExcludeFlags(0);
}

}  // namespace eng
