/*
 * Paints shapes into a square of float colours and turns the result into an 8-bit texture. Each
 * shape hands fill its bounds and an inside test; fill counts the samples that pass in each pixel
 * and blend lays the colour on by that share. Order matters: later shapes cover earlier ones, and
 * outline rims only what is there when it is called. Colours are kept unmultiplied by their alpha.
 */
#include "content/level_ui/icon_painter.h"

#include <algorithm>
#include <cmath>

namespace content::icons {

using eng::vec2;
using eng::vec4;

namespace {
// Samples per side of a pixel, so coverage moves in steps of 1/16.
constexpr int kSamples = 4;
}

IconPainter::IconPainter(int size)
    : size_(size), pixels_(static_cast<std::size_t>(size * size), vec4(0)) {}

// Rows run from the top down. There is no range check: callers keep x and y within 0..size_ - 1.
std::size_t IconPainter::index(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) +
         static_cast<std::size_t>(x);
}

// Lays the colour over the pixel. Dividing by the resulting alpha keeps the colour pure: white at
// half coverage on a clear pixel stays white with alpha 0.5, and on opaque black it gives mid grey
// with alpha 1.
void IconPainter::blend(int x, int y, vec4 colour, float coverage) {
  vec4& into = pixels_[index(x, y)];
  const float a = colour.a * coverage;
  const float outA = a + into.a * (1 - a);
  // Nothing on either side: leave the pixel as it is and avoid dividing by zero.
  if (outA <= 0) return;
  const eng::vec3 rgb = (eng::vec3(colour) * a + eng::vec3(into) * into.a * (1 - a)) / outA;
  into = vec4(rgb, outA);
}

template <class Inside>
void IconPainter::fill(vec2 min, vec2 max, const Inside& inside, vec4 colour) {
  const float step = 1.0f / (static_cast<float>(size_) * kSamples);
  // The clamp cuts off shapes that reach past the icon.
  const auto firstPixel = [this](float at) {
    return std::clamp(static_cast<int>(std::floor(at * static_cast<float>(size_))), 0, size_);
  };
  // One past the last pixel touched: a bound of 0.5 on a 96 pixel icon gives 49, so pixel 48 is
  // still sampled.
  const auto endPixel = [this](float at) {
    return std::clamp(static_cast<int>(std::floor(at * static_cast<float>(size_))) + 1, 0, size_);
  };
  for (int y = firstPixel(min.y); y < endPixel(max.y); ++y) {
    for (int x = firstPixel(min.x); x < endPixel(max.x); ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const vec2 p{(static_cast<float>(x * kSamples + sx) + 0.5f) * step,
                       (static_cast<float>(y * kSamples + sy) + 0.5f) * step};
          if (inside(p)) ++hits;
        }
      }
      if (hits > 0) blend(x, y, colour, static_cast<float>(hits) / (kSamples * kSamples));
    }
  }
}

void IconPainter::circle(vec2 centre, float radius, vec4 colour) {
  ellipse(centre, vec2(radius), colour);
}

void IconPainter::ellipse(vec2 centre, vec2 radii, vec4 colour) {
  fill(
      centre - radii, centre + radii,
      [=](vec2 p) {
        // Scaling by the radii turns the ellipse into a unit circle. A zero radius gives infinity
        // or NaN, which fails the test, so nothing is painted.
        const vec2 d = (p - centre) / radii;
        return glm::dot(d, d) <= 1;
      },
      colour);
}

void IconPainter::rect(vec2 min, vec2 max, vec4 colour, float cornerRadius) {
  fill(
      min, max,
      [=](vec2 p) {
        if (p.x < min.x || p.y < min.y || p.x > max.x || p.y > max.y) return false;
        // The nearest point of the rectangle shrunk by the radius; only near a corner do both axes
        // differ, which rounds it. The radius may be at most half the shorter side, or the clamp's
        // limits cross.
        const vec2 inner = glm::clamp(p, min + cornerRadius, max - cornerRadius);
        return glm::distance(p, inner) <= cornerRadius;
      },
      colour);
}

void IconPainter::line(vec2 from, vec2 to, float width, vec4 colour) {
  const vec2 half(width * 0.5f);
  fill(
      glm::min(from, to) - half, glm::max(from, to) + half,
      [=](vec2 p) {
        const vec2 along = to - from;
        // The nearest point of the segment, as a share of its length. Clamping it gives the line
        // round ends. The two ends must differ, since this divides by the squared length.
        const float t = std::clamp(glm::dot(p - from, along) / glm::dot(along, along), 0.0f, 1.0f);
        return glm::distance(p, from + along * t) <= width * 0.5f;
      },
      colour);
}

void IconPainter::polygon(const std::vector<vec2>& points, vec4 colour) {
  vec2 min = points.empty() ? vec2(0) : points.front();
  vec2 max = min;
  for (const vec2 point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  fill(
      min, max,
      [&points](vec2 p) {
        bool in = false;
        // Even-odd test: each edge crossed to the right of the sample flips the answer, so notched
        // outlines work. Comparing with > on both ends counts a shared corner once and skips level
        // edges, which would divide by zero. With no points the loop never runs.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
          const vec2 a = points[i];
          const vec2 b = points[j];
          if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
          }
        }
        return in;
      },
      colour);
}

// The largest alpha within `reach` pixels of each pixel. The disc is one run of pixels per
// row, and a table of each row's maxima over runs of 2^k pixels answers any run in two looks.
std::vector<float> IconPainter::dilatedAlpha(int reach) const {
  const int n = size_;
  // Enough levels for the longest power of two that fits a row: 7 for 96 pixels, with runs of 1 to
  // 64.
  int levels = 1;
  while ((1 << levels) <= n) ++levels;
  std::vector<std::vector<float>> runMax(static_cast<std::size_t>(levels));
  runMax[0].resize(pixels_.size());
  for (std::size_t i = 0; i < pixels_.size(); ++i) runMax[0][i] = pixels_[i].a;
  for (int k = 1; k < levels; ++k) {
    const std::vector<float>& shorter = runMax[static_cast<std::size_t>(k - 1)];
    std::vector<float>& level = runMax[static_cast<std::size_t>(k)];
    // Start from the shorter runs: where the second half would begin past the row's end, the first
    // half already reaches that end.
    level = shorter;
    const int half = 1 << (k - 1);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x + half < n; ++x) {
        level[index(x, y)] = std::max(shorter[index(x, y)], shorter[index(x + half, y)]);
      }
    }
  }
  // Covers from..to, both included, with two runs that may overlap, which a maximum allows. For
  // 10..14, k is 2 and the runs are 10..13 and 11..14.
  const auto rowMax = [&](int y, int from, int to) {
    int k = 0;
    while ((2 << k) <= to - from + 1) ++k;
    const std::vector<float>& level = runMax[static_cast<std::size_t>(k)];
    return std::max(level[index(from, y)], level[index(to - (1 << k) + 1, y)]);
  };
  // The disc's half width on each row offset.
  const int rows = 2 * reach + 1;
  // For a reach of 5, the row 3 away from the centre extends 4 pixels to each side and the row 5
  // away only the centre pixel.
  std::vector<int> halfWidth(static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    const int dy = row - reach;
    int dx = 0;
    while ((dx + 1) * (dx + 1) + dy * dy <= reach * reach) ++dx;
    halfWidth[static_cast<std::size_t>(row)] = dx;
  }
  std::vector<float> rim(pixels_.size(), 0);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      float best = 0;
      // Rows and columns are cut to the icon, so rowMax gets only valid pixels.
      for (int dy = std::max(-reach, -y); dy <= std::min(reach, n - 1 - y); ++dy) {
        const int row = dy + reach;
        const int half = halfWidth[static_cast<std::size_t>(row)];
        best = std::max(best, rowMax(y + dy, std::max(0, x - half), std::min(n - 1, x + half)));
      }
      rim[index(x, y)] = best;
    }
  }
  return rim;
}

void IconPainter::outline(float width, vec4 colour) {
  // A width of 0.05 on a 96 pixel icon is 4.8, so 5 pixels; a thin rim still gets one.
  const int reach = std::max(1, static_cast<int>(std::round(width * static_cast<float>(size_))));
  const std::vector<float> rim = dilatedAlpha(reach);
  // The rim goes under: paint it, then the original over it.
  std::vector<vec4> original = pixels_;
  // Pixels that stay clear keep the rim's colour at alpha 0, because blend leaves them untouched.
  for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = vec4(eng::vec3(colour), 0);
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      const std::size_t i = index(x, y);
      blend(x, y, colour, rim[i]);
      // The original alpha goes in as coverage, so a half covered edge pixel shows half of an
      // opaque rim through it.
      blend(x, y, vec4(eng::vec3(original[i]), 1), original[i].a);
    }
  }
}

eng::TextureRef IconPainter::texture() const {
  return std::make_shared<const eng::Texture>(size_, size_, rgba());
}

eng::Texture::Pixels IconPainter::rgba() const {
  eng::Texture::Pixels rgba;
  rgba.reserve(pixels_.size() * 4);
  for (const vec4& p : pixels_) {
    for (int c = 0; c < 4; ++c) {
      // Clamped before the cast, since a value above 1 would wrap around in a byte.
      rgba.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(p[c], 0.0f, 1.0f) * 255)));
    }
  }
  return rgba;
}

// The size and the draw function move into the texture's callback and run later, so whatever draw
// captures must still be valid then.
eng::TextureRef paintWhenDrawn(int size, std::function<void(IconPainter&)> draw) {
  return std::make_shared<const eng::Texture>(size, size, [size, draw = std::move(draw)] {
    IconPainter painter(size);
    draw(painter);
    return painter.rgba();
  });
}

}  // namespace content::icons
