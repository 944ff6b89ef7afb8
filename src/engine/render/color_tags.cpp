/*
 * Splits tagged text into coloured runs in one pass. A stack holds the colours in force, with the
 * base colour at the bottom; each tag first emits the text before it in the top colour, then
 * pushes or pops. A bad colour or an unbalanced tag discards the runs built so far and returns the
 * whole text as one run in the base colour.
 */
#include "engine/render/color_tags.h"

#include <array>
#include <cctype>
#include <utility>

namespace eng {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parseHex(std::string_view hex, glm::vec4& color) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  std::array<float, 4> channels{0, 0, 0, 1};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  // Written only after every digit has parsed, so a failed call leaves the caller's colour alone.
  // Six digits keep alpha at 1: FF8000 gives 1, 0.502, 0, 1.
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool parseName(std::string_view name, glm::vec4& color) {
  static const std::array<std::pair<std::string_view, glm::vec4>, 12> kNames{{
      {"black", {0, 0, 0, 1}},
      {"white", {1, 1, 1, 1}},
      {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},
      {"lime", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},
      {"orange", {1, 0.65f, 0, 1}},
      {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
  }};
  for (const auto& [known, value] : kNames) {
    // The match is exact and lower case: "Red" is not found.
    if (known == name) {
      color = value;
      return true;
    }
  }
  return false;
}

// Appends text to the last span when it has the same colour, so plain text stays one run.
void appendRun(std::vector<ColorSpan>& spans, std::string_view text, glm::vec4 color) {
  if (text.empty()) return;
  if (!spans.empty() && spans.back().color == color) {
    spans.back().text.append(text);
  } else {
    spans.push_back({std::string(text), color});
  }
}

}  // namespace

bool parseColor(std::string_view text, glm::vec4& color) {
  if (!text.empty() && text.front() == '#') return parseHex(text.substr(1), color);
  return parseName(text, color);
}

std::vector<ColorSpan> parseColorTags(std::string_view text, glm::vec4 baseColor) {
  std::vector<ColorSpan> spans;
  std::vector<glm::vec4> stack{baseColor};
  std::size_t runStart = 0;
  std::size_t i = 0;
  const auto plain = [&] {
    std::vector<ColorSpan> whole;
    appendRun(whole, text, baseColor);
    return whole;
  };
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kOpen)) {
      const std::size_t end = rest.find('>');
      glm::vec4 color;
      if (end == std::string_view::npos) return plain();
      // Positions count from the tag's start: in "<color=red>" the '>' is at 10 and the prefix is
      // 7 long, leaving 3 characters.
      std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
      // The size test stops a lone quote from counting as both ends, which would make the length
      // below wrap around.
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      if (!parseColor(value, color)) return plain();
      // The text before the tag belongs to the outer colour, so it is emitted before the new one
      // is pushed.
      appendRun(spans, text.substr(runStart, i - runStart), stack.back());
      stack.push_back(color);
      i += end + 1;
      runStart = i;
    } else if (rest.starts_with(kClose)) {
      // Only the base colour is left, so this close has no open. The check also keeps the stack
      // from ever being empty when back() is read.
      if (stack.size() == 1) return plain();
      appendRun(spans, text.substr(runStart, i - runStart), stack.back());
      stack.pop_back();
      i += kClose.size();
      runStart = i;
    } else {
      ++i;
    }
  }
  // A colour still on the stack means an open tag was never closed.
  if (stack.size() != 1) return plain();
  appendRun(spans, text.substr(runStart), stack.back());
  return spans;
}

}  // namespace eng
