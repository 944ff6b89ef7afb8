/*
 * Keeps one value per source for each named axis, so a source overwrites only its own. set()
 * creates an axis on first use; reading an unknown name gives 0 and adds nothing.
 */
#include "engine/input/axis_sources.h"

#include <algorithm>
#include <cmath>

namespace eng {

void AxisSources::set(std::string_view name, AxisSource source, float value) {
  auto it = axes_.find(name);
  if (it == axes_.end()) it = axes_.emplace(std::string(name), Values{}).first;
  it->second.of[static_cast<int>(source)] = std::clamp(value, -1.0f, 1.0f);
}

float AxisSources::value(std::string_view name) const {
  const auto it = axes_.find(name);
  if (it == axes_.end()) return 0;
  float strongest = 0;
  for (float v : it->second.of) {
    // The strict comparison lets the earlier source win a tie: Keys 1 and Gamepad -1 read as 1.
    if (std::abs(v) > std::abs(strongest)) strongest = v;
  }
  return strongest;
}

float AxisSources::value(std::string_view name, AxisSource source) const {
  const auto it = axes_.find(name);
  return it == axes_.end() ? 0 : it->second.of[static_cast<int>(source)];
}

void AxisSources::clear(AxisSource source) {
  for (auto& [name, values] : axes_) values.of[static_cast<int>(source)] = 0;
}

}  // namespace eng
