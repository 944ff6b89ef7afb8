#pragma once
// The blast of a TanksAi opponent (tank, statue, helicopter): a hidden BlastEffect child that
// shows the explosion, the fire and smoke, the wreck in place of the intact look, and pieces on
// kinematic bodies that TanksAi throws about (its ChildObjectForBlast).

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

class TanksAi;

namespace eng {
class World;
}

namespace content {

struct BlastPiece {
  eng::MeshRef mesh;
  eng::vec3 offset{0};
};

struct BlastLook {
  float size = 1;  // of the explosion, fire and smoke
  eng::vec3 effectsAt{0, 1, 0};
  eng::MeshRef wreck;  // may be none
  eng::vec3 wreckAt{0};
  bool burns = true;  // keeps burning after the explosion
  std::vector<BlastPiece> pieces;
};

// Builds the BlastEffect under `owner` and wires it and its pieces to `target`.
eng::GameObject& addBlast(eng::World& world, eng::GameObject& owner, const BlastLook& look,
                          TanksAi& target);

}  // namespace content
