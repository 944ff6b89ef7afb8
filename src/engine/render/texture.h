#pragma once
// RGBA8 images for sprites, UI images and textured materials. Rows run top to bottom, as image
// files store them. Immutable once shared, like meshes.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/upload_serial.h"

namespace eng {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, top row first
  bool smooth = true;              // linear filtering; false for crisp pixel art

  std::uint64_t serial() const { return serial_.value(); }

  Texture() = default;
  Texture(int width, int height, std::vector<std::uint8_t> rgba);

 private:
  UploadSerial serial_;
};

using TextureRef = std::shared_ptr<const Texture>;

TextureRef makeSolidTexture(glm::u8vec4 color, int width = 1, int height = 1);

// A readback of the frame buffer: rows top to bottom, RGBA8.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // (x, y) with y counted from the top row.
  glm::u8vec4 pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

}  // namespace eng
