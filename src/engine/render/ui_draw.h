#pragma once
// The UI draw list: rectangles, images and texts on a screen canvas, drawn in list order over the
// 3D view. Canvas units: the reference canvas is 1280 x 800 and is scaled to the window (see
// canvas.h); the origin is the bottom-left corner, y up.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color_tags.h"
#include "engine/render/texture.h"

namespace eng {

struct UiRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;  // bottom-left corner and size
  bool contains(glm::vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: Horizontal uses Left/Right, Vertical uses Bottom/Top, Radial360 any.
enum class FillOrigin { Left, Right, Bottom, Top };
enum class UiShape {
  Rectangle,
  RoundedRectangle,  // corner radius in `cornerRadius`
  Circle,            // an ellipse filling the rectangle
  Ring,              // a circle outline `ringWidth` thick
};

struct UiImage {
  UiRect rect;
  glm::vec4 color{1.0f};                     // multiplies the sprite; alpha is the image's alpha
  TextureRef sprite;                         // none: a solid fill
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1 (v from the top row)
  UiShape shape = UiShape::Rectangle;
  float cornerRadius = 8.0f;
  float ringWidth = 4.0f;
  bool filled = false;  // when set, only `fillAmount` of the image is drawn
  float fillAmount = 1.0f;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;  // Radial360
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct UiText {
  UiRect rect;
  std::string text;              // may carry <color=#RRGGBBAA>..</color> tags
  bool richText = true;          // parse colour tags in `text`
  std::vector<ColorSpan> spans;  // already-parsed runs; used instead of `text` when not empty
  float fontSize = 24.0f;        // canvas units
  bool bold = false;
  glm::vec4 color{1.0f};
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = true;  // break lines at spaces to fit the rectangle's width
  float lineSpacing = 1.0f;
  // A drop shadow under the glyphs keeps text readable over a busy 3D view (alpha 0: none).
  glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
  glm::vec2 shadowOffset{2.0f, -2.0f};  // canvas units
};

struct UiDrawCommand {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  UiImage image;
  UiText text;
};

struct UiDrawList {
  glm::vec2 referenceSize{1280.0f, 800.0f};
  float matchWidthOrHeight = 0.5f;  // 0 scales by width, 1 by height, between blends
  std::vector<UiDrawCommand> commands;

  void add(const UiImage& image) {
    UiDrawCommand& command = commands.emplace_back();
    command.kind = UiDrawCommand::Kind::Image;
    command.image = image;
  }
  void add(const UiText& text) {
    UiDrawCommand& command = commands.emplace_back();
    command.kind = UiDrawCommand::Kind::Text;
    command.text = text;
  }
  void clear() { commands.clear(); }
};

}  // namespace eng
