/*
 * Appends tile blobs to one growing buffer, each located by offset.
 */
#include "engine/nav/nav_mesh_data.h"

#include <cstring>

namespace eng {

void NavMeshData::appendTile(const unsigned char* data, std::size_t size) {
  // After a 20-byte tile the next starts at 32.
  const std::size_t offset =
      (bytes.size() + kNavTileAlignment - 1) / kNavTileAlignment * kNavTileAlignment;
  bytes.resize(offset + size);
  std::memcpy(bytes.data() + offset, data, size);
  tiles.push_back({offset, size});
}

}  // namespace eng
