#pragma once
// Option tables of the tween package: a small map from option name to value, built fluently,
//
//   eng::tween::Options().set("position", vec3{0, 2, 0}).set("time", 0.5f)
//       .set("easetype", "easeOutBack")
//
// Names match without regard to case ("easeType" and "easetype" are one option). A later set
// of the same name replaces the earlier value. Which names each tween reads, and of what type,
// is listed in tweens.h.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace eng::tween {

enum class LoopType { none, loop, pingPong };

enum class ValueKind { Number, Vec2, Vec3, Text, Flag, Object };

struct Value {
  std::variant<float, vec2, vec3, std::string, bool, Ref<GameObject>> data;

  Value(float v) : data(v) {}                         // NOLINT: the table converts freely
  Value(double v) : data(static_cast<float>(v)) {}    // NOLINT
  Value(int v) : data(static_cast<float>(v)) {}       // NOLINT
  Value(bool v) : data(v) {}                          // NOLINT
  Value(vec2 v) : data(v) {}                          // NOLINT
  Value(vec3 v) : data(v) {}                          // NOLINT
  Value(std::string v) : data(std::move(v)) {}        // NOLINT
  Value(const char* v) : data(std::string(v)) {}      // NOLINT
  Value(Ref<GameObject> v) : data(std::move(v)) {}    // NOLINT
  Value(GameObject& v) : data(Ref<GameObject>(v)) {}  // NOLINT
  Value(GameObject* v) : data(Ref<GameObject>(v)) {}  // NOLINT
  // Ease and loop kinds travel as their index, as the content writes them.
  Value(Ease v) : data(static_cast<float>(v)) {}      // NOLINT
  Value(LoopType v) : data(static_cast<float>(v)) {}  // NOLINT

  ValueKind kind() const { return static_cast<ValueKind>(data.index()); }
};

const char* valueKindName(ValueKind kind);

class Options {
 public:
  Options& set(std::string_view name, Value value);

  bool has(std::string_view name) const { return find(name) != nullptr; }
  // The value under `name`, or nullptr.
  const Value* find(std::string_view name) const;
  std::size_t size() const { return entries_.size(); }

  struct Entry {
    std::string name;  // lower case
    Value value;
  };
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

std::string lowerCase(std::string_view text);

}  // namespace eng::tween
