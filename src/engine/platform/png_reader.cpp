/*
 * Decodes an image file with stb_image and copies it into a pixel buffer the returned Image owns.
 */
#include "engine/platform/png_reader.h"

#include <stb_image.h>

#include <cstring>

namespace eng {

std::optional<Image> readPng(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The last argument forces four channels whatever the file stores, so the size computed below
  // fits.
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (pixels == nullptr) return std::nullopt;
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  return image;
}

}  // namespace eng
