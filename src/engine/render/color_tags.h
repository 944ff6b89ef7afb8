#pragma once
// Rich-text colour tags: "<color=#RRGGBBAA>red</color> plain". Tags nest. Text whose tags do not
// balance (a close without an open, an open never closed, a bad colour) shows as written, tags
// and all, so a typo is visible rather than swallowing text.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

struct ColorSpan {
  std::string text;
  glm::vec4 color{1.0f};
};

// Splits `text` into runs of one colour; text outside tags gets `baseColor`.
std::vector<ColorSpan> parseColorTags(std::string_view text, glm::vec4 baseColor);
// #RRGGBB or #RRGGBBAA, or a common colour name ("red", "white", ...).
bool parseColor(std::string_view text, glm::vec4& color);

}  // namespace eng
