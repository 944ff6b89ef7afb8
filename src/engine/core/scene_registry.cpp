/*
 * Stores scene builders in the order they are added, so an entry's build index equals its position
 * in the vector and byIndex needs no search.
 */
#include "engine/core/scene_registry.h"

namespace eng {

SceneRegistry& SceneRegistry::add(std::string name, std::function<void(World&)> build) {
  const int index = static_cast<int>(entries_.size());
  entries_.push_back(SceneEntry{std::move(name), index, std::move(build)});
  return *this;
}

const SceneEntry* SceneRegistry::byName(std::string_view name) const {
  for (const SceneEntry& entry : entries_) {
    // With duplicate names the first one added wins. The pointer leads into entries_, so a later
    // add can invalidate it.
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const SceneEntry* SceneRegistry::byIndex(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<std::size_t>(buildIndex)];
}

}  // namespace eng
