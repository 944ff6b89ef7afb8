#pragma once
// The argument of a named message: nothing, an object, a text, a number, a 2D or a 3D vector.

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class GameObject;

enum class ArgKind { None, Object, Text, Number, Vec2, Vec3 };

struct MessageArg {
  std::variant<std::monostate, Ref<GameObject>, std::string, float, vec2, vec3> value;

  MessageArg() = default;
  MessageArg(Ref<GameObject> object) : value(std::move(object)) {}  // NOLINT
  MessageArg(GameObject& object);                                   // NOLINT
  MessageArg(std::string text) : value(std::move(text)) {}          // NOLINT
  MessageArg(const char* text) : value(std::string(text)) {}        // NOLINT
  MessageArg(float number) : value(number) {}                       // NOLINT
  MessageArg(int number) : value(static_cast<float>(number)) {}     // NOLINT
  MessageArg(vec2 v) : value(v) {}                                  // NOLINT
  MessageArg(vec3 v) : value(v) {}                                  // NOLINT

  ArgKind kind() const { return static_cast<ArgKind>(value.index()); }
};

const char* argKindName(ArgKind kind);

}  // namespace eng
