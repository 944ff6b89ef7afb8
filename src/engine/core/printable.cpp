/*
 * Turns arbitrary bytes into text fit for a log line. printable walks the input, asking
 * utf8SequenceLength what starts at each position: visible ASCII and valid multi-byte sequences
 * are copied whole, while an ASCII control or malformed byte goes through appendEscaped.
 */
#include "engine/core/printable.h"

#include <cstdio>

namespace eng {
namespace {

void appendEscaped(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  // Room for four characters, such as \x1B, and the terminating null.
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  out += escaped;
}

bool continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t point = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    point = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!continuation(byte)) return 0;
    point = (point << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The table is indexed by sequence length. Bytes C0 AF decode to 0x2F, which is below the
  // two-byte minimum of 0x80, so they are rejected as overlong.
  if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    return 0;
  }
  return length;
}

std::string printable(std::string_view text, std::size_t limit) {
  std::string out;
  out.reserve(std::min(text.size(), limit) + 8);
  std::size_t i = 0;
  while (i < text.size() && i < limit) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = utf8SequenceLength(text.substr(i));
    if (length == 1 && byte >= 0x20 && byte != 0x7F) {
      out += static_cast<char>(byte);
    } else if (length > 1) {
      out.append(text.substr(i, length));
    } else {
      // Stepping a single byte lets decoding pick up again right after a bad lead: E2 41 gives
      // \xE2 followed by a plain A.
      appendEscaped(out, byte);
      i += 1;
      continue;
    }
    i += length;
  }
  if (i < text.size()) out += "...";
  return out;
}

}  // namespace eng
