/*
 * Pads an int with zeros to width two, sign included: -5 stays "-5".
 */
#include "level/two_digits.h"

#include <cstdio>

namespace level {

std::string twoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace level
