/*
 * Collects writes to stored values in call order and works out what one write does to a value held
 * in memory. The builder calls append to a single list, so a later write to the same key acts on
 * the result of an earlier one. Integer sums and products are formed in 64 bits and then cut to
 * the 32-bit limits.
 */
#include "engine/settings/prefs_change.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
// Any amount beyond this takes every 32-bit value to a limit, and keeps the sum in 64 bits.
constexpr std::int64_t kLargestAmount = kIntMax - kIntMin;

}  // namespace

std::int32_t saturatedAdd(std::int64_t base, std::int64_t amount) {
  const std::int64_t held = std::clamp(base, kIntMin, kIntMax);
  // Bounding the step changes no result: 2147483647 with -5000000000 uses -4294967295 and still
  // lands on -2147483648.
  const std::int64_t step = std::clamp(amount, -kLargestAmount, kLargestAmount);
  return static_cast<std::int32_t>(std::clamp(held + step, kIntMin, kIntMax));
}

std::int32_t saturatedMultiply(std::int32_t value, std::int32_t factor) {
  // Two 32-bit factors always fit in 64 bits.
  return static_cast<std::int32_t>(
      std::clamp(std::int64_t{value} * std::int64_t{factor}, kIntMin, kIntMax));
}

PrefsChange& PrefsChange::setInt(std::string_view key, std::int32_t value) {
  writes_.push_back({StoredWrite::Op::SetInt, std::string(key), value, {}});
  return *this;
}

PrefsChange& PrefsChange::setString(std::string_view key, std::string_view value) {
  writes_.push_back({StoredWrite::Op::SetString, std::string(key), 0, std::string(value)});
  return *this;
}

PrefsChange& PrefsChange::addInt(std::string_view key, std::int64_t amount) {
  // The amount is bounded before it is stored because the SQL for AddInt sums it in 64 bits as
  // well.
  writes_.push_back({StoredWrite::Op::AddInt,
                     std::string(key),
                     std::clamp(amount, -kLargestAmount, kLargestAmount),
                     {}});
  return *this;
}

void applyWrite(StoredValue& value, const StoredWrite& write) {
  switch (write.op) {
    case StoredWrite::Op::SetInt:
      value = {PrefsKind::Int, static_cast<std::int32_t>(write.number), {}};
      return;
    case StoredWrite::Op::SetString:
      value = {PrefsKind::String, 0, write.text};
      return;
    case StoredWrite::Op::AddInt: {
      // An absent value or a string counts as 0, so adding 5 to the string "12" gives the integer
      // 5.
      const std::int64_t base = value.kind == PrefsKind::Int ? value.number : 0;
      value = {PrefsKind::Int, saturatedAdd(base, write.number), {}};
      return;
    }
  }
}

}  // namespace eng
