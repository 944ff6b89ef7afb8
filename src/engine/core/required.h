#pragma once
// Lookups a step cannot do without. A miss throws the engine's missing-reference error, so the
// guard around the hook logs it once and the rest of that step or contact is skipped, exactly as
// a scene reference that is not set would be.
//
//   auto& body = eng::requireComponent<eng::Rigidbody>(obj);
//   eng::GameObject& row = eng::requireChild(panel, 2);

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/components.h"
#include "engine/core/object.h"

namespace eng {

[[noreturn]] void missing(const std::string& what);

// The first component of type T on `object`.
template <class T>
T& requireComponent(const GameObject& object) {
  T* found = object.getComponent<T>();
  if (!found) missing("'" + object.name() + "' has no " + demangle(typeid(T).name()));
  return *found;
}

// Child `index` of `object`, counted from 0.
GameObject& requireChild(const GameObject& object, std::size_t index);
GameObject& requireParent(const GameObject& object);

// Element `index` of a designer array of references. The index keeps its sign, so a stored
// position of -7 is reported as -7.
template <class T, std::integral Index>
T& requireElement(const std::vector<Ref<T>>& items, Index index, const char* arrayName) {
  if (std::cmp_less(index, 0) || !std::cmp_less(index, items.size())) {
    missing(std::string(arrayName) + " has no element " + std::to_string(index));
  }
  return *items[static_cast<std::size_t>(index)];
}

}  // namespace eng
