#pragma once
// A tiny anti-aliased painter for the mission pictograms: filled shapes on a transparent square,
// each sampled 4 x 4 per pixel and laid over what is there. Coordinates are fractions of the
// icon, (0, 0) top left, (1, 1) bottom right.

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace content::icons {

class IconPainter {
 public:
  explicit IconPainter(int size = 96);

  void circle(eng::vec2 centre, float radius, eng::vec4 colour);
  void ellipse(eng::vec2 centre, eng::vec2 radii, eng::vec4 colour);
  void rect(eng::vec2 min, eng::vec2 max, eng::vec4 colour, float cornerRadius = 0);
  void line(eng::vec2 from, eng::vec2 to, float width, eng::vec4 colour);
  void polygon(const std::vector<eng::vec2>& points, eng::vec4 colour);
  // A dark rim under everything painted so far, so light shapes read on light panels.
  void outline(float width, eng::vec4 colour);

  eng::TextureRef texture() const;
  eng::Texture::Pixels rgba() const;

 private:
  // Samples only the pixels that touch [min, max], the shape's bounds.
  // `inside` is called for every sample, so it is taken as it is rather than wrapped.
  template <class Inside>
  void fill(eng::vec2 min, eng::vec2 max, const Inside& inside, eng::vec4 colour);
  void blend(int x, int y, eng::vec4 colour, float coverage);
  std::vector<float> dilatedAlpha(int reach) const;
  std::size_t index(int x, int y) const;

  int size_;
  std::vector<eng::vec4> pixels_;
};

// A `size` square icon that `draw` paints the first time the icon is drawn: a run that shows
// no picture never paints it.
eng::TextureRef paintWhenDrawn(int size, std::function<void(IconPainter&)> draw);

}  // namespace content::icons
