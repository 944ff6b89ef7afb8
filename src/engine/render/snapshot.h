#pragma once
// Pictures drawn where the player does not see them and read back: the level page's views of
// the city. A run with a renderer installs the drawer (the window's, between two frames it
// shows); headless runs and tests have none, and callers fall back to pictures of their own.

#include <functional>
#include <optional>

#include "engine/render/frame_data.h"
#include "engine/render/texture.h"

namespace eng {

using SnapshotDrawer = std::function<Image(const FrameData& frame, int width, int height)>;

// Null removes the drawer.
void setSnapshotDrawer(SnapshotDrawer drawer);
bool canSnapshot();
// The frame drawn at `width` x `height`, rows top to bottom; empty without a drawer.
std::optional<Image> snapshot(const FrameData& frame, int width, int height);

}  // namespace eng
