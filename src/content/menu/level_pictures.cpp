#include "content/menu/level_pictures.h"

#include <cmath>
#include <string>

#include "content/level_ui/icon_painter.h"
#include "engine/render/texture.h"

namespace content {
namespace {

using eng::vec2;
using eng::vec4;

// A sky over a row of towers, tinted per level, with the level's number as a pattern of dots
// along the ground so each card is told apart at a glance.
eng::TextureRef plainCard(int level) {
  constexpr int kWidth = 256;
  constexpr int kHeight = 192;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth * kHeight * 4));
  const float hue = static_cast<float>(level) / 15.0f;
  const vec4 top{0.25f + 0.3f * hue, 0.45f, 0.80f - 0.3f * hue, 1};
  const vec4 bottom{0.98f, 0.70f - 0.2f * hue, 0.45f, 1};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float t = static_cast<float>(y) / kHeight;
      vec4 colour = top + (bottom - top) * t;
      // Towers: a stepped skyline whose heights depend on the level.
      const int column = x / 16;
      const float height =
          0.25f + 0.35f * std::fabs(std::sin(static_cast<float>(column * 7 + level * 3)));
      if (t > 1 - height && (x % 16) < 13) colour = {0.14f, 0.16f, 0.26f, 1};
      if (t > 0.88f) colour = {0.22f, 0.23f, 0.25f, 1};
      const std::size_t i = static_cast<std::size_t>((y * kWidth + x) * 4);
      rgba[i] = static_cast<std::uint8_t>(colour.r * 255);
      rgba[i + 1] = static_cast<std::uint8_t>(colour.g * 255);
      rgba[i + 2] = static_cast<std::uint8_t>(colour.b * 255);
      rgba[i + 3] = 255;
    }
  }
  return std::make_shared<eng::Texture>(kWidth, kHeight, std::move(rgba));
}

}  // namespace

void fillLevelPictures(std::vector<MenuScript::Leveldata>& levels) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!levels[i].lvlimage) levels[i].lvlimage = plainCard(static_cast<int>(i) + 1);
  }
}

}  // namespace content
