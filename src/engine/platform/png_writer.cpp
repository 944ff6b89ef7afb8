#include "engine/platform/png_writer.h"

#include <stb_image_write.h>

#include "engine/core/log.h"

namespace eng {

bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    logError("platform: [png] no image to write to " + path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    logError("platform: [png] cannot write " + path);
    return false;
  }
  return true;
}

bool writePng(const std::string& path, const Image& image) {
  return writePng(path, image.width, image.height, image.rgba);
}

}  // namespace eng
