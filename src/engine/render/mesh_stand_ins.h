#pragma once
// Far views draw a mesh's cheaper stand-ins (Mesh::lod), and what they can do without is the
// sides of round shapes. At each of a few distances, a stand-in draws every cylinder, cone and
// sphere again with the fewest sides that keep its outline within a quarter of a pixel of its
// circle in the reference view (60 degrees over 720 pixels), and leaves out shapes under a
// quarter of a pixel across; boxes and flat faces stay as they are. A distance gets a stand-in
// only where that saves a tenth of the triangles.

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"

namespace eng {

// `mesh` (as built from `shapes`) with its chain of stand-ins.
MeshRef withStandIns(Mesh&& mesh, const std::vector<MeshBuilder::Shape>& shapes);

// The fewest sides, up to `sides`, a polygon needs to stay within a quarter of a pixel of a
// circle of `radiusPixels`; at least 3.
int sidesFor(float radiusPixels, int sides);

}  // namespace eng
