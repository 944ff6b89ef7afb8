#pragma once
// Scenes by name and build index. A scene is built by code: its builder creates the objects.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

struct SceneEntry {
  std::string name;
  int buildIndex;
  std::function<void(World&)> build;
};

class SceneRegistry {
 public:
  // Build indices follow the order of adding, from 0.
  SceneRegistry& add(std::string name, std::function<void(World&)> build);
  const SceneEntry* byName(std::string_view name) const;
  const SceneEntry* byIndex(int buildIndex) const;
  const std::vector<SceneEntry>& entries() const { return entries_; }

 private:
  std::vector<SceneEntry> entries_;
};

}  // namespace eng
