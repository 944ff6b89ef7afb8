#pragma once
// RGBA8 images for sprites, UI images and textured materials. Rows run top to bottom, as image
// files store them. Immutable once shared, like meshes. A painted texture may be given as the
// recipe for its pixels: it is painted when first drawn, so a run that draws nothing never
// pays for it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/lazy_value.h"
#include "engine/render/upload_serial.h"

namespace eng {

struct Texture {
  using Pixels = std::vector<std::uint8_t>;

  int width = 0;
  int height = 0;
  bool smooth = true;  // linear filtering; false for crisp pixel art

  // width * height * 4, top row first; painted here on the first call of a painted texture.
  const Pixels& rgba() const { return rgba_.get(); }
  bool painted() const { return rgba_.ready(); }
  std::uint64_t serial() const { return serial_.value(); }

  Texture() = default;
  Texture(int width, int height, Pixels rgba);
  // `paint` must give width * height * 4 values and the same ones whenever it runs.
  Texture(int width, int height, std::function<Pixels()> paint);

 private:
  LazyValue<Pixels> rgba_;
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
