/*
 * Builds textures from finished pixels or from a recipe kept unrun until rgba() needs it; solid
 * colours take the first way, filled at once.
 */
#include "engine/render/texture.h"

namespace eng {

Texture::Texture(int w, int h, Pixels pixels) : width(w), height(h), rgba_(std::move(pixels)) {}

Texture::Texture(int w, int h, std::function<Pixels()> paint)
    : width(w), height(h), rgba_(std::move(paint)) {}

TextureRef makeSolidTexture(glm::u8vec4 color, int width, int height) {
  // Four bytes per pixel: 2 x 1 gives 8, so i takes 0 and 4.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height) * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = color.r;
    pixels[i + 1] = color.g;
    pixels[i + 2] = color.b;
    pixels[i + 3] = color.a;
  }
  return std::make_shared<const Texture>(width, height, std::move(pixels));
}

}  // namespace eng
