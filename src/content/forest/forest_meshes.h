#pragma once
// The forest's low-poly meshes, each built on first use and shared by every instance: four kinds
// of tree, undergrowth, rocks and deadwood. Sizes are in engine units with the mesh standing on
// y = 0; instances vary by scale and turn.

#include "engine/render/mesh.h"

namespace content::forest_meshes {

enum class TreeKind { Pine, Oak, Birch, Snag };
inline constexpr int kTreeKindCount = 4;

const eng::MeshRef& tree(TreeKind kind);
// Height and trunk-and-crown width of a tree kind at scale 1, for its collider.
float treeHeight(TreeKind kind);
float treeWidth(TreeKind kind);

const eng::MeshRef& bush(int variant);  // 0..1
const eng::MeshRef& fern();
const eng::MeshRef& flowers();
const eng::MeshRef& rock(int variant);  // 0..2, about 4 units across
const eng::MeshRef& log();
const eng::MeshRef& stump();

}  // namespace content::forest_meshes
