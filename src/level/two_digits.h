#pragma once
// Clock digits for the level's timer and mission lines.

#include <string>

namespace level {

// At least two digits: 5 gives "05", 12 gives "12".
std::string twoDigits(int value);

}  // namespace level
