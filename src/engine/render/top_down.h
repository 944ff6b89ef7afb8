#pragma once
// What a camera looking straight down (a map) can see of a mesh. Walls and every other face
// parallel to the view direction are edge-on there and cover no pixel, and faces turned down
// show their backs, which are culled; both still cost their vertices: a building is mostly walls
// and window frames, and every box has a bottom. Faces turned up that other faces of the mesh
// cover from above (a car's bonnet under its roof, wheels under the body) are hidden behind
// nearer depth there too. Maps draw meshes with all those faces left out, which gives the same
// picture for a fraction of the triangles.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace eng {

// The mesh's triangles (as index triples) that face up the mesh's Y axis and that no other such
// face covers from above, in their order. Only for views that draw every pixel of those covers:
// a screen-door fade lets the faces under them show through.
std::vector<std::uint32_t> facesSeenFromAbove(const Mesh& mesh);

// The views a reordering of faces must look the same in.
enum class SeenFrom {
  Above,     // maps: the faces are turned up and seen straight down
  Anywhere,  // perspective views and the shadow pass: any face, from any side
};

// `faces` (index triples into the mesh) reordered so that neighbours in the list lie close
// together seen from above, for cutting into runs (mesh_runs.h), wherever the views `seen` names
// cannot tell: faces that may tie in the depth test keep their order, as the later one wins it.
// From above that is faces overlapping there at one height; from anywhere, faces that come near
// each other in depth. Big meshes are built feature by feature, and a road's marks alternate
// between roads far apart.
std::vector<std::uint32_t> groupedByPlace(const Mesh& mesh, std::vector<std::uint32_t> faces,
                                          SeenFrom seen = SeenFrom::Above);

// Whether the world matrix keeps the mesh's Y axis pointing straight up (turned about it, moved
// and scaled only, not mirrored), so that under a camera looking down its edge-on faces stay
// edge-on and its faces turned down still show their backs.
bool uprightInWorld(const glm::mat4& world);

}  // namespace eng
