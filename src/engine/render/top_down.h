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

// `faces` (index triples into the mesh, turned up) reordered so that neighbours in the list lie
// close together seen from above, for cutting into runs (mesh_runs.h), wherever a view from
// above cannot tell: faces overlapping there at one height keep their order, as the later one
// wins the depth test between them. Big meshes are built feature by feature, and a road's marks
// alternate between roads far apart.
std::vector<std::uint32_t> groupedByPlace(const Mesh& mesh, std::vector<std::uint32_t> faces);

// Whether the world matrix keeps the mesh's Y axis pointing straight up (turned about it, moved
// and scaled only, not mirrored), so that under a camera looking down its edge-on faces stay
// edge-on and its faces turned down still show their backs.
bool uprightInWorld(const glm::mat4& world);

}  // namespace eng
