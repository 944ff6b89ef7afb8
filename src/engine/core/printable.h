#pragma once
// Outside text (paths, names from scripts, stored keys) shown in one log or error line: control
// bytes become escapes (\n, \t, \xNN), bytes that are not UTF-8 become \xNN, and very long text
// is cut, so a message stays one readable line whatever the input holds.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

inline constexpr std::size_t kPrintableLimit = 1024;

// At most `limit` bytes of the result come from the text; a cut is marked with "...".
std::string printable(std::string_view text, std::size_t limit = kPrintableLimit);

// Length of the valid UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view text);

}  // namespace eng
