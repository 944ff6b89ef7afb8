#include "dino/short_number.h"

#include <charconv>

namespace dino {

std::string shortNumber(float value) {
  if (value == 0) return "0";  // also for -0, which would print as "-0"
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace dino
