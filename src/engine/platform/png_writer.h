#pragma once
// PNG files from RGBA pixels (rows top to bottom), through stb_image_write.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace eng {

// False, with the reason logged, when the file cannot be written.
[[nodiscard]] bool writePng(const std::string& path, int width, int height,
                            const std::vector<std::uint8_t>& rgba);
[[nodiscard]] bool writePng(const std::string& path, const Image& image);

}  // namespace eng
