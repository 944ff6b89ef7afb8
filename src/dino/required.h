#pragma once
// Lookups that a step of the dinosaur's behaviours cannot do without. A miss throws the engine's
// missing-reference error, so the engine's guard logs it and the rest of that frame's step or
// that contact is skipped, exactly as a missing scene reference would be.

#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"  // the component lookups

namespace dino {

[[noreturn]] inline void missing(const std::string& what) {
  throw eng::MissingReference(what);
}

// The component of type T on `object`.
template <class T>
T& requireComponent(const eng::GameObject& object) {
  T* found = object.getComponent<T>();
  if (!found) missing("'" + object.name() + "' has no " + eng::demangle(typeid(T).name()));
  return *found;
}

// Child `index` of `object`, counted from 0.
inline eng::GameObject& requireChild(const eng::GameObject& object, std::size_t index) {
  const eng::Transform& transform = object.transform();
  if (index >= transform.childCount()) {
    missing("'" + object.name() + "' has no child " + std::to_string(index));
  }
  return transform.child(index).gameObject();
}

// Element `index` of a designer array of references; the index may come from stored progress,
// so a negative one is a miss too.
template <class T>
T& requireElement(const std::vector<eng::Ref<T>>& items, long long index, const char* arrayName) {
  if (index < 0 || static_cast<unsigned long long>(index) >= items.size()) {
    missing(std::string(arrayName) + " has no element " + std::to_string(index));
  }
  return *items[index];
}

}  // namespace dino
