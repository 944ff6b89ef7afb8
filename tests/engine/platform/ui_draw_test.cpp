// The UI pass, checked on pixels: texts stay in their rectangles, fills cover what they say.

#include "engine/render/canvas.h"
#include "offscreen_fixture.h"

namespace eng::test {
namespace {

using UiDraw = OffscreenTest;

// The canvas rectangle in image pixels (rows top down), as the renderer scales the canvas.
struct PixelBox {
  int x0, y0, x1, y1;  // inclusive-exclusive, image rows from the top
  bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Canvas y grows upward while image rows count down, so the rectangle's top edge hi.y gives y0 and
// its bottom edge lo.y gives y1. With edges at 75 and 110 in a view 200 pixels tall, the box holds
// rows 90 up to but not including 125. Low edges are floored and high ones ceiled, so a pixel the
// rectangle only partly covers still counts as inside.
PixelBox toPixels(const UiDrawList& list, const UiRect& r) {
  const CanvasScale canvas =
      canvasScale(list.referenceSize, list.matchWidthOrHeight, kWidth, kHeight);
  const glm::vec2 lo = canvasToPixels(canvas, {r.x, r.y});
  const glm::vec2 hi = canvasToPixels(canvas, {r.x + r.width, r.y + r.height});
  return {static_cast<int>(std::floor(lo.x)), kHeight - static_cast<int>(std::ceil(hi.y)),
          static_cast<int>(std::ceil(hi.x)), kHeight - static_cast<int>(std::floor(lo.y))};
}

struct Count {
  int inside = 0, outside = 0;
};

// Tallies the pixels that pass test, split by whether they lie in box. The whole image is scanned,
// so outside stays 0 only if no matching pixel was drawn anywhere beyond the box.
template <typename Test>
Count countPixels(const Image& image, const PixelBox& box, Test test) {
  Count c;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!test(image.pixel(x, y))) continue;
      (box.contains(x, y) ? c.inside : c.outside)++;
    }
  }
  return c;
}

TEST_F(UiDraw, TextDrawsInsideItsRectangleAndNowhereElse) {
  for (const HAlign align : {HAlign::Left, HAlign::Center, HAlign::Right}) {
    FrameData frame;  // no camera: black under the UI
    UiText text;
    text.rect = {300, 300, 500, 140};
    text.fontSize = 40;
    text.hAlign = align;
    text.vAlign = VAlign::Middle;
    text.text = "Stomp the city flat, quickly now";  // wraps onto two lines
    frame.ui.add(text);
    const Count c = countPixels(draw(frame), toPixels(frame.ui, text.rect),
                                [](glm::u8vec4 p) { return !isBlack(p); });
    // Without this lower bound, a frame with no text at all would pass, since nothing would lie
    // outside either.
    EXPECT_GT(c.inside, 200) << static_cast<int>(align);
    EXPECT_EQ(c.outside, 0) << static_cast<int>(align);
  }
}

TEST_F(UiDraw, ColourTagsPaintTheirRuns) {
  FrameData frame;
  UiText text;
  text.rect = {100, 300, 1000, 200};
  text.fontSize = 120;
  text.bold = true;
  text.text = "<color=#FF0000FF>MM</color><color=#00FF00FF>MM</color>";
  frame.ui.add(text);
  const Image image = draw(frame);
  // The extremes start beyond either end of a row, so the first matching pixel replaces them.
  int redRight = -1, greenLeft = kWidth, red = 0, green = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const glm::u8vec4 p = image.pixel(x, y);
      // The two limits leave out blended edge pixels: a half-covered red one, about 128 in r,
      // counts for neither colour.
      if (p.r > 200 && p.g < 40) {
        ++red;
        redRight = std::max(redRight, x);
      }
      if (p.g > 200 && p.r < 40) {
        ++green;
        greenLeft = std::min(greenLeft, x);
      }
    }
  }
  // These counts must hold for the comparison after them to mean anything: with no match at all,
  // redRight would be -1 and greenLeft kWidth, and the order would seem right.
  EXPECT_GT(red, 100);
  EXPECT_GT(green, 100);
  EXPECT_LT(redRight, greenLeft);
}

// The shadow is the same glyph moved, so its furthest column and row must exceed the glyph's by
// exactly the offset. At a quarter scale 12 canvas units are 3 pixels, and the negative y,
// downward on the canvas, becomes a larger image row.
TEST_F(UiDraw, TextShadowFallsBelowAndRightOfTheGlyphs) {
  FrameData frame;
  UiText text;
  text.rect = {100, 300, 1000, 200};
  text.fontSize = 120;
  text.text = "I";
  text.shadowColor = {0, 0, 1, 1};
  text.shadowOffset = {12, -12};  // three pixels at this window's scale
  frame.ui.add(text);
  const Image image = draw(frame);
  int whiteRight = -1, blueRight = -1, whiteBottom = -1, blueBottom = -1;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const glm::u8vec4 p = image.pixel(x, y);
      // White needs red and blue both high, the shadow needs blue high and red low, so a pixel
      // blended between them moves neither extent.
      if (p.r > 200 && p.b > 200) {
        whiteRight = std::max(whiteRight, x);
        whiteBottom = std::max(whiteBottom, y);
      } else if (p.b > 200 && p.r < 40) {
        blueRight = std::max(blueRight, x);
        blueBottom = std::max(blueBottom, y);
      }
    }
  }
  // With no white pixel found the extents would still be -1 and the comparisons would measure
  // nothing, so the test stops here.
  ASSERT_GE(whiteRight, 0);
  EXPECT_EQ(blueRight, whiteRight + 3);
  EXPECT_EQ(blueBottom, whiteBottom + 3);
}

TEST_F(UiDraw, FilledImageCoversItsFillAmount) {
  struct Case {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    // Where the filled part must lie, as a fraction box of the rectangle (x0, y0, x1, y1; y up).
    glm::vec4 region;
  };
  // The radial rows fix the sweep as clockwise. Half a turn from the bottom covers the left half,
  // x from 0 to 0.5, and a quarter turn from the top covers the upper right quarter.
  const Case cases[] = {
      {"horizontal half from the left",
       FillMethod::Horizontal,
       FillOrigin::Left,
       0.5f,
       {0, 0, 0.5f, 1}},
      {"horizontal half from the right",
       FillMethod::Horizontal,
       FillOrigin::Right,
       0.5f,
       {0.5f, 0, 1, 1}},
      {"vertical half from the bottom",
       FillMethod::Vertical,
       FillOrigin::Bottom,
       0.5f,
       {0, 0, 1, 0.5f}},
      {"vertical quarter from the top",
       FillMethod::Vertical,
       FillOrigin::Top,
       0.25f,
       {0, 0.75f, 1, 1}},
      {"radial half from the bottom",
       FillMethod::Radial360,
       FillOrigin::Bottom,
       0.5f,
       {0, 0, 0.5f, 1}},
      {"radial quarter from the top",
       FillMethod::Radial360,
       FillOrigin::Top,
       0.25f,
       {0.5f, 0.5f, 1, 1}},
      {"radial full", FillMethod::Radial360, FillOrigin::Top, 1.0f, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    FrameData frame;
    UiImage image;
    image.rect = {240, 200, 800, 400};
    image.filled = true;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    frame.ui.add(image);
    const PixelBox box = toPixels(frame.ui, image.rect);
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    // The region's fractions run upward, so its upper edge w gives the first row and its lower
    // edge y the last. In a box 100 rows high, the top quarter {0, 0.75, 1, 1} runs from y1 - 100
    // to y1 - 75.
    const PixelBox region{
        box.x0 + static_cast<int>(c.region.x * w), box.y1 - static_cast<int>(c.region.w * h),
        box.x0 + static_cast<int>(c.region.z * w), box.y1 - static_cast<int>(c.region.y * h)};
    const Count count = countPixels(draw(frame), region, [](glm::u8vec4 p) { return p.r > 128; });
    // Pixels on both sides of the region count here, so this measures only how much was filled.
    // The limit on count.outside then checks that it was filled in the right place.
    const float covered =
        static_cast<float>(count.inside + count.outside) / static_cast<float>(w * h);
    EXPECT_NEAR(covered, c.amount, 0.02f) << c.name;
    EXPECT_LE(count.outside, w + h) << c.name;  // at most an edge row of rounding
  }
}

TEST_F(UiDraw, CircleStaysInsideItsRectangleCorners) {
  FrameData frame;
  UiImage dot;
  dot.rect = {400, 200, 400, 400};
  dot.shape = UiShape::Circle;
  frame.ui.add(dot);
  const Image image = draw(frame);
  const PixelBox box = toPixels(frame.ui, dot.rect);
  const int cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
  // The bright centre shows that the dot was drawn; the black corners alone would also hold for an
  // empty frame.
  EXPECT_GT(image.pixel(cx, cy).r, 250);
  // In a box 100 pixels wide this pixel is about 67 from the centre, well beyond the circle's
  // radius of 50, whereas a plain square would cover it.
  EXPECT_TRUE(isBlack(image.pixel(box.x0 + 2, box.y0 + 2)));  // a corner of the square
  // x1 and y1 are exclusive, so taking 3 off lands two pixels in from the last one, the mirror of
  // the + 2 at the other corner.
  EXPECT_TRUE(isBlack(image.pixel(box.x1 - 3, box.y1 - 3)));
}

TEST_F(UiDraw, SpriteIsDrawnUprightWhetherGivenItsPixelsOrPaintedWhenDrawn) {
  // Top half red, bottom half blue: the image's first row is its top.
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) {
      const std::uint8_t row[4] = {static_cast<std::uint8_t>(y == 0 ? 255 : 0), 0,
                                   static_cast<std::uint8_t>(y == 0 ? 0 : 255), 255};
      pixels.insert(pixels.end(), row, row + 4);
    }
  }
  int paints = 0;
  for (const bool painted : {false, true}) {
    // The first form hands over a function that makes the pixels when they are needed, the second
    // the pixels themselves. The function refers to paints and pixels, which both outlive the
    // texture.
    auto texture = painted ? std::make_shared<Texture>(2, 2,
                                                       [&] {
                                                         ++paints;
                                                         return pixels;
                                                       })
                           : std::make_shared<Texture>(2, 2, pixels);
    texture->smooth = false;
    // The two names mean different things: the loop's painted picks the texture with a function,
    // while painted() tells whether the pixels are there yet. So it starts false for that texture
    // and true for the other.
    EXPECT_EQ(texture->painted(), !painted);
    FrameData frame;
    UiImage image;
    image.rect = {0, 0, 1280, 800};
    image.sprite = texture;
    frame.ui.add(image);
    // The second draw uses the same texture again, which shows that the picture stays right
    // without the function being called once more.
    for (int again = 0; again < 2; ++again) {
      const Image shot = draw(frame);
      EXPECT_TRUE(isRed(shot.pixel(kWidth / 2, kHeight / 4))) << painted;
      EXPECT_GT(shot.pixel(kWidth / 2, kHeight * 3 / 4).b, 200) << painted;
    }
    EXPECT_TRUE(texture->painted());
  }
  EXPECT_EQ(paints, 1);  // on the first upload only
}

}  // namespace
}  // namespace eng::test
