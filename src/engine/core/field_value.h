#pragma once
// A read-only view of a field's value, for the state dump and debugging.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct FieldValue;
struct NamedField;
using FieldList = std::vector<FieldValue>;
// A handle to something that is not a scene object (an ad), shown as named values.
using FieldRecord = std::vector<NamedField>;

struct ObjectName {  // a reference, shown as the referenced object's name
  bool present = false;
  std::string name;
};

struct FieldValue {
  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, vec2, vec3, ObjectName,
               FieldList, FieldRecord>
      value;
};

struct NamedField {
  std::string name;
  FieldValue value;
};

}  // namespace eng
