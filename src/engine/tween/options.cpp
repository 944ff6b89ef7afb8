/*
 * Stores named option values in a flat list and searches it from the front. Setting and finding
 * both lower the case of the name first, so plain string comparison is enough.
 */
#include "engine/tween/options.h"

#include <algorithm>
#include <cctype>

namespace eng::tween {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

const char* valueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Number:
      return "a number";
    case ValueKind::Vec2:
      return "a 2D vector";
    case ValueKind::Vec3:
      return "a 3D vector";
    case ValueKind::Text:
      return "a text";
    case ValueKind::Flag:
      return "a flag";
    case ValueKind::Object:
      return "an object";
  }
  return "a value";
}

Options& Options::set(std::string_view name, Value value) {
  std::string key = lowerCase(name);
  for (Entry& entry : entries_) {
    if (entry.name == key) {
      // Replacing in place keeps names unique and leaves the option at the position where it was
      // first set.
      entry.value = std::move(value);
      return *this;
    }
  }
  entries_.push_back(Entry{std::move(key), std::move(value)});
  return *this;
}

// The pointer leads into entries_, so a later set may change the value behind it or, by adding an
// entry, leave it dangling.
const Value* Options::find(std::string_view name) const {
  const std::string key = lowerCase(name);
  for (const Entry& entry : entries_) {
    if (entry.name == key) return &entry.value;
  }
  return nullptr;
}

}  // namespace eng::tween
