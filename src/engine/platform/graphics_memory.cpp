/*
 * Picks the video memory the renderer reports when positive, otherwise SDL's system RAM figure.
 */
#include "engine/platform/graphics_memory.h"

#include <SDL.h>

namespace eng {

int graphicsMemoryMegabytes(const GraphicsInfo* info) {
  if (info && info->memoryMegabytes > 0) return info->memoryMegabytes;
  return SDL_GetSystemRAM();
}

}  // namespace eng
