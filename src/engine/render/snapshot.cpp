/*
 * Holds one drawer for the whole process, created empty on first use; snapshot calls it only when
 * one is set and both sizes are positive.
 */
#include "engine/render/snapshot.h"

namespace eng {
namespace {

SnapshotDrawer& drawer() {
  static SnapshotDrawer current;
  return current;
}

}  // namespace

void setSnapshotDrawer(SnapshotDrawer next) {
  drawer() = std::move(next);
}

bool canSnapshot() {
  return static_cast<bool>(drawer());
}

std::optional<Image> snapshot(const FrameData& frame, int width, int height) {
  if (!drawer() || width <= 0 || height <= 0) return std::nullopt;
  return drawer()(frame, width, height);
}

}  // namespace eng
