#pragma once
// Named axes fed by several sources at once. Each source holds its value until it changes it;
// the axis reads the value of largest magnitude, so a stick pushed by a finger is not cancelled
// by a centred gamepad.

#include <map>
#include <string>
#include <string_view>

namespace eng {

enum class AxisSource { Keys, Gamepad, Screen, Script, Count };

class AxisSources {
 public:
  void set(std::string_view name, AxisSource source, float value);
  float value(std::string_view name) const;
  float value(std::string_view name, AxisSource source) const;
  // Every axis of one source back to 0.
  void clear(AxisSource source);

 private:
  static constexpr int kSources = static_cast<int>(AxisSource::Count);
  struct Values {
    float of[kSources] = {};
  };
  std::map<std::string, Values, std::less<>> axes_;
};

}  // namespace eng
