/*
 * Turns a prop kind into a finished object by looking up one table row and passing it to
 * makeMeshProp. The enum value is the row's index, so the table and the enum must keep the same
 * order. The table is built on the first lookup and kept for the whole run, while a mesh is built
 * only when a kind that uses it is first placed.
 */
#include "content/city/simple_props.h"

#include <array>

#include "content/city/prop_meshes.h"

namespace content {

namespace {

struct SimpleRow {
  SimpleProp kind;
  const char* name;
  const char* tag;
  // A function rather than a mesh, so that building the table or asking for a tag builds no
  // geometry.
  const eng::MeshRef& (*mesh)();
  ColliderBox box;
};

// A tree's collider, given life size like its mesh.
ColliderBox tree(eng::vec3 centre, eng::vec3 size) {
  return {centre * meshes::kTreeScale, size * meshes::kTreeScale};
}

// Rows stand in enum order; BigTree has value 4 and is the fifth row. A new kind needs its row at
// the same position and a larger array size. Tags are contact-table keys and may be spelled
// differently from the names, so changing one here breaks the match.
const std::array<SimpleRow, 15>& simpleRows() {
  static const std::array<SimpleRow, 15> rows = {{
      {SimpleProp::StreetLight,
       "StreetLight",
       "StreetLight",
       meshes::streetLight,
       {{0, 3.3f, 0}, {0.6f, 6.6f, 0.6f}}},
      {SimpleProp::WoodFence,
       "WoodFence",
       "WoodFench",
       meshes::woodFence,
       {{0, 0.6f, 0}, {4.1f, 1.2f, 0.3f}}},
      {SimpleProp::IronFence,
       "IronFence",
       "Fench_Iron",
       meshes::ironFence,
       {{0, 0.8f, 0}, {4.1f, 1.6f, 0.3f}}},
      {SimpleProp::PalmTree, "PalmTree", "Tree_Palm", meshes::palmTree,
       tree({0.5f, 3.5f, 0}, {0.8f, 7.0f, 0.8f})},
      {SimpleProp::BigTree, "BigTree", "Tree_Big", meshes::bigTree,
       tree({0, 3.0f, 0}, {1.2f, 6.0f, 1.2f})},
      {SimpleProp::TallTree, "TallTree", "Tree_Tall", meshes::tallTree,
       tree({0, 4.5f, 0}, {1.0f, 9.0f, 1.0f})},
      {SimpleProp::FatTree, "FatTree", "Tree_Fat", meshes::fatTree,
       tree({0, 2.2f, 0}, {2.0f, 4.4f, 2.0f})},
      {SimpleProp::GarbageCan,
       "GarbageCan",
       "GarbageCan",
       meshes::garbageCan,
       {{0, 0.55f, 0}, {0.9f, 1.1f, 0.9f}}},
      {SimpleProp::GarbageBag,
       "GarbageBag",
       "GarbageBag",
       meshes::garbageBag,
       {{0, 0.45f, 0}, {0.9f, 0.9f, 0.9f}}},
      {SimpleProp::RoadBarrier,
       "RoadBarrier",
       "RoadBarrier",
       meshes::roadBarrier,
       {{0, 0.5f, 0}, {2.4f, 1.0f, 0.5f}}},
      {SimpleProp::WoodChair,
       "WoodChair",
       "Chair_Wood",
       meshes::chairWood,
       {{0, 0.6f, 0}, {0.6f, 1.2f, 0.6f}}},
      {SimpleProp::Bench, "Bench", "Bench", meshes::bench, {{0, 0.5f, 0.05f}, {2.0f, 1.0f, 0.7f}}},
      {SimpleProp::PaperBox,
       "PaperBox",
       "Box_Paper",
       meshes::paperBox,
       {{0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}}},
      {SimpleProp::House, "House", "House", meshes::house, {{0, 2.2f, 0}, {6.0f, 4.4f, 5.0f}}},
      {SimpleProp::BrickWall,
       "BrickWall",
       "Wall",
       meshes::brickWall,
       {{0, 1.25f, 0}, {6.0f, 2.5f, 0.5f}}},
  }};
  return rows;
}

// `kind` must be one of the enumerators, as the index is not range-checked.
const SimpleRow& rowOf(SimpleProp kind) {
  return simpleRows()[static_cast<std::size_t>(kind)];
}

}  // namespace

eng::GameObject& placeSimpleProp(eng::World& world, eng::Transform* parent, SimpleProp kind,
                                 Placement at) {
  const SimpleRow& row = rowOf(kind);
  return makeMeshProp(world, parent, row.name, row.tag, at, row.box, row.mesh());
}

const char* simplePropTag(SimpleProp kind) {
  return rowOf(kind).tag;
}

}  // namespace content
