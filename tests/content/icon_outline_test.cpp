// The icon painter's rim: every pixel within the rim's width of a painted one is covered, as
// a plain search of the disc around each pixel finds, at the edges and corners of the square too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "content/level_ui/icon_painter.h"

namespace {

using content::icons::IconPainter;
using eng::vec2;
using eng::vec4;

constexpr int kSize = 40;
const vec4 kShape{1, 1, 1, 1};
const vec4 kRim{0, 0, 0, 1};

std::vector<float> alphaOf(const IconPainter& painter) {
  const eng::TextureRef texture = painter.texture();
  std::vector<float> alpha;
  for (std::size_t i = 3; i < texture->rgba().size(); i += 4) alpha.push_back(texture->rgba()[i]);
  return alpha;
}

std::size_t iconPixel(int x, int y) {
  return static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x);
}

// The largest alpha within `reach` pixels, searched pixel by pixel.
std::vector<float> discMaximum(const std::vector<float>& alpha, int reach) {
  std::vector<float> out(alpha.size(), 0);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= kSize || sy >= kSize || dx * dx + dy * dy > reach * reach)
            continue;
          float& best = out[iconPixel(x, y)];
          best = std::max(best, alpha[iconPixel(sx, sy)]);
        }
      }
    }
  }
  return out;
}

struct Shapes {
  const char* name;
  void (*paint)(IconPainter&);
  float width;
};

const Shapes kCases[] = {
    {"a dot in the middle",
     [](IconPainter& p) {
       p.circle({0.5f, 0.5f}, 0.05f, kShape);
     },
     0.1f},
    {"a bar along the top edge",
     [](IconPainter& p) {
       p.rect({0.0f, 0.0f}, {1.0f, 0.08f}, kShape);
     },
     0.06f},
    {"a corner and a thin line",
     [](IconPainter& p) {
       p.rect({0.9f, 0.9f}, {1.0f, 1.0f}, kShape);
       p.line({0.1f, 0.8f}, {0.7f, 0.2f}, 0.02f, kShape);
     },
     0.16f},
    {"a rim of one pixel",
     [](IconPainter& p) {
       p.ellipse({0.3f, 0.6f}, {0.2f, 0.1f}, kShape);
     },
     0.01f},
};

TEST(IconOutline, CoversEveryPixelWithinItsWidthOfTheShape) {
  for (const Shapes& shapes : kCases) {
    SCOPED_TRACE(shapes.name);
    IconPainter painter(kSize);
    shapes.paint(painter);
    const std::vector<float> before = alphaOf(painter);
    const int reach = std::max(1, static_cast<int>(std::round(shapes.width * kSize)));
    painter.outline(shapes.width, kRim);
    const std::vector<float> after = alphaOf(painter);
    const std::vector<float> expected = discMaximum(before, reach);
    for (std::size_t i = 0; i < after.size(); ++i) {
      // The rim goes under the shape: a pixel is at least as covered as its disc's strongest.
      ASSERT_GE(after[i] + 1, expected[i]) << "pixel " << i;
      if (expected[i] == 0) {
        ASSERT_EQ(after[i], 0) << "pixel " << i << " is outside the rim";
      } else if (expected[i] == 255) {
        ASSERT_EQ(after[i], 255) << "pixel " << i;
      }
    }
  }
}

}  // namespace
