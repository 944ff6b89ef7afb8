#pragma once
// Fades the meshes of walls in the way of the view and brings them back once they are not:
// quickly in, a little slower out, so a wall that the view only grazes does not flicker.

#include <span>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace eng {
class MeshRenderer;
}

class WallFader {
 public:
  static constexpr float kFaded = 0.65f;  // share of a wall's pixels left out while in the way
  static constexpr float kFadeInTime = 0.15f;
  static constexpr float kFadeOutTime = 0.35f;

  // Walls in `inTheWay` fade toward kFaded, every other wall faded so far back toward solid.
  void update(std::span<eng::GameObject* const> inTheWay, float dt);
  // Every wall back to solid at once.
  void clear();

  // The fade of a wall, 0 when it is solid or unknown.
  float fadeOf(const eng::GameObject& wall) const;
  std::size_t fadingCount() const { return walls_.size(); }

 private:
  struct Wall {
    eng::Ref<eng::GameObject> object;
    std::vector<eng::Ref<eng::MeshRenderer>> renderers;
    float fade = 0;
    bool inTheWay = false;
  };
  Wall& entryFor(eng::GameObject& object);
  static void apply(const Wall& wall);

  std::vector<Wall> walls_;
};
