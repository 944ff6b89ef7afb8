#pragma once
// The baked navigation mesh as plain bytes: Detour tile blobs laid out in one buffer, exactly as
// the disk cache stores them, plus the tiled mesh's parameters.

#include <cstddef>
#include <vector>

#include "DetourNavMesh.h"

namespace eng {

// Detour reads tiles in place as structs of floats and ints, so every tile starts at a multiple
// of this in the buffer (the buffer itself comes from operator new, aligned at least as much).
inline constexpr std::size_t kNavTileAlignment = 16;

struct NavTileSpan {
  std::size_t offset = 0;
  std::size_t size = 0;
};

struct NavMeshData {
  dtNavMeshParams params{};
  std::vector<unsigned char> bytes;
  std::vector<NavTileSpan> tiles;

  void appendTile(const unsigned char* data, std::size_t size);
};

}  // namespace eng
