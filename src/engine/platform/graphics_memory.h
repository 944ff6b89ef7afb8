#pragma once
// The graphics memory figure the game sizes its quality by.

#include "engine/render/gl_renderer.h"

namespace eng {

// Megabytes of graphics memory: the driver's dedicated video memory when it reports it
// (`info` from a running renderer), else the system's memory, which integrated and software
// renderers draw from, and which is also the answer of a headless run with no renderer at all.
int graphicsMemoryMegabytes(const GraphicsInfo* info = nullptr);

}  // namespace eng
