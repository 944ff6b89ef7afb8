/*
 * Turns one block rectangle into a finished scene branch: fillBlock creates a holder object,
 * shrinks the rectangle to the lot inside the sidewalk and hands both to the filler for the
 * block's kind. The fillers place things mostly by fractions of the lot, so a layout stretches
 * with the block, while offsets written in units keep their size. Block coordinates are world
 * coordinates but are used as local positions, so the holder and its parents must stay unmoved and
 * unturned. Variety comes from a hash of column and row instead of a random generator, so nothing
 * is remembered between calls and a rebuild gives the same block.
 */
#include "content/city/district_blocks.h"

#include "camera/see_through.h"
#include "content/city/building_meshes.h"
#include "content/city/district_ground.h"
#include "content/city/explosive_props.h"
#include "content/city/palette.h"
#include "content/city/people_props.h"
#include "content/city/simple_props.h"
#include "content/city/wreck_props.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/mesh_renderer.h"

namespace content {

using eng::vec2;
using eng::vec3;
namespace pal = palette;

namespace {

// The extra 0.01 lifts lot surfaces clear of the sidewalk slab; at equal height the two planes
// would flicker through each other.
constexpr float kLotHeight = kSidewalkHeight + 0.01f;

// The part of a block inside its sidewalk ring.
struct Lot {
  // World x and z, so the y of these vectors is the world's z, as in BlockRect.
  vec2 min, max;
  vec2 size() const { return max - min; }
  // A point at fractions of the lot, on top of the slab.
  vec3 at(float fx, float fz) const {
    // Fractions run from the -X, -Z corner: on a lot 54 units wide, 0.25 lands 13.5 units in.
    // Values outside 0 to 1 are not clamped and would land on the sidewalk or road.
    return {min.x + size().x * fx, kLotHeight, min.y + size().y * fz};
  }
};

// The inset is taken off both sides, so a 66-unit block with a 5-unit sidewalk leaves a lot of 66
// - 2 * 6 = 54 units. A block no wider than twice the inset would give an empty or inverted lot.
Lot lotOf(const BlockRect& block, const DistrictPlan& plan) {
  const float inset = plan.sidewalkWidth + 1;
  return {block.min + vec2(inset), block.max - vec2(inset)};
}

// A small deterministic spread of choices per block.
int variant(const BlockRect& block, int salt) {
  // Unsigned arithmetic: the products are meant to wrap.
  unsigned h = static_cast<unsigned>(block.column) * 73856093u ^
               static_cast<unsigned>(block.row) * 19349663u ^
               static_cast<unsigned>(salt) * 83492791u;
  // The shifts fold high bits into the low ones, which the final modulo depends on; without them
  // neighbouring blocks would look more alike. Zero stays zero throughout: block 0, 0 with salt 0
  // returns 0.
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The modulo is taken while the value is still unsigned, so the result is 0 to 999 and never
  // negative. Callers can therefore reduce it further with % and use it as an index or a fraction.
  // The district is not part of the hash, so equal columns and rows match across districts.
  return static_cast<int>(h % 1000u);
}

// Only a picture of the ground: no collider or navigation is added here, so a lot that needs a
// walkable area must build it separately, as fillPark does.
void lotSurface(eng::World& world, eng::Transform& parent, const Lot& lot, eng::vec4 color,
                std::string name) {
  eng::MeshBuilder b;
  const vec2 centre = (lot.min + lot.max) * 0.5f;
  b.plane({centre.x, kLotHeight, centre.y}, lot.size(), color);
  eng::createObject(world, std::move(name), &parent)
      .addComponent<eng::MeshRenderer>(b.build())
      .setCastShadows(false);
}

// The position is the middle of the building's base. The collider is centred on its own box, so it
// is raised by half the height to run from the ground to the top floor; its size follows the same
// look as the mesh, so the two change together.
void placeBuilding(eng::World& world, eng::Transform& parent, const meshes::BuildingLook& look,
                   vec3 position) {
  eng::GameObject& building = eng::createObject(world, "Building", &parent);
  building.transform().setLocalPosition(position);
  building.addComponent<eng::MeshRenderer>(meshes::building(look));
  const float height = meshes::kFloorHeight * static_cast<float>(look.floors);
  building.addComponent<eng::BoxCollider>(eng::vec3{0, height * 0.5f, 0},
                                          eng::vec3{look.footprint.x, height, look.footprint.y});
  building.addComponent<SeeThrough>();
}

// Four towers stand at the quarter points and leave a cross of alleys. On a 54-unit lot the
// footprint is floor(13.5 * 1.6) = 21 and the centres are 27 apart, so the alley is 6 units wide.
// Raising the 1.6 narrows it, and the props along the middle would end up inside the walls.
void fillTowers(eng::World& world, eng::Transform& parent, const BlockRect& block, const Lot& lot) {
  const vec2 quarter = lot.size() * 0.25f;
  const float fx[] = {0.25f, 0.75f};
  int n = 0;
  for (const float x : fx) {
    for (const float z : fx) {
      meshes::BuildingLook look;
      look.footprint = glm::floor(quarter * 1.6f);
      // Two to eight floors: the dinosaur looks over the low ones and up at the tall ones.
      look.floors = 2 + variant(block, n) % 7;
      // Salts 10 to 13 keep the wall colour independent of the floor count, which uses 0 to 3. The
      // 8 equals the number of entries in the palette's kWalls.
      look.wall = variant(block, n + 10) % 8;
      placeBuilding(world, parent, look, lot.at(x, z));
      ++n;
    }
  }
  // The alley between the towers: bins and rubbish.
  placeDumpster(world, &parent, {lot.at(0.5f, 0.35f), 90});
  placeDumpster(world, &parent, {lot.at(0.5f, 0.65f), 90});
  placeSimpleProp(world, &parent, SimpleProp::GarbageBag, {lot.at(0.47f, 0.45f)});
  placeSimpleProp(world, &parent, SimpleProp::GarbageBag, {lot.at(0.53f, 0.55f)});
  placeSimpleProp(world, &parent, SimpleProp::PaperBox, {lot.at(0.5f, 0.5f), 20});
}

void fillPark(eng::World& world, eng::Transform& parent, const BlockRect& block, const Lot& lot) {
  lotSurface(world, parent, lot, pal::kGrass, "Park");
  NavQuads nav;
  // The navigation surface covers the whole lot at the height of the grass, as an area of its own,
  // so walkers can tell the park from the sidewalk and the road.
  nav.add(lot.min, lot.max, kLotHeight);
  nav.build(world, parent, "ParkNav", kAreaPark);
  const SimpleProp trees[] = {SimpleProp::BigTree, SimpleProp::TallTree, SimpleProp::FatTree,
                              SimpleProp::PalmTree};
  for (int i = 0; i < 10; ++i) {
    // Maps 0 to 99 onto 0.1 to about 0.89, keeping trunks off the lot's rim: a variant of 437
    // gives 0.1 + 0.8 * 0.37 = 0.396. If fz is in the middle too, the tree is dropped and not
    // placed elsewhere, so a park may have fewer than ten. The salts for fx and fz, 0 to 9 and 50
    // to 59, must not overlap, or trees would line up.
    const float fx = 0.1f + 0.8f * static_cast<float>(variant(block, i) % 100) / 100.0f;
    const float fz = 0.1f + 0.8f * static_cast<float>(variant(block, i + 50) % 100) / 100.0f;
    if (fx > 0.35f && fx < 0.65f && fz > 0.35f && fz < 0.65f) continue;  // keep the lawn open
    placeSimpleProp(world, &parent, trees[i % 4], {lot.at(fx, fz), static_cast<float>(i * 37)});
  }
  placeSimpleProp(world, &parent, SimpleProp::Bench, {lot.at(0.4f, 0.3f)});
  placeSimpleProp(world, &parent, SimpleProp::Bench, {lot.at(0.6f, 0.7f), 180});
  placeSimpleProp(world, &parent, SimpleProp::WoodChair, {lot.at(0.45f, 0.5f), 90});
  placeSimpleProp(world, &parent, SimpleProp::WoodChair, {lot.at(0.55f, 0.5f), 270});
  placeSimpleProp(world, &parent, SimpleProp::BrickWall, {lot.at(0.5f, 0.15f)});
  placeSimpleProp(world, &parent, SimpleProp::GarbageCan, {lot.at(0.35f, 0.3f)});
  placeFan(world, &parent, {lot.at(0.7f, 0.4f), 200});
  placeBreath(world, &parent, {lot.at(0.5f, 0.5f)});
  placePerson(world, &parent, block.column, {lot.at(0.42f, 0.62f), 30});
  placePerson(world, &parent, block.row + 1, {lot.at(0.6f, 0.4f), 210});
  for (int i = 0; i < 4; ++i) {
    placeSimpleProp(world, &parent, SimpleProp::IronFence,
                    {lot.at(0.1f + 0.08f * static_cast<float>(i), 0.02f)});
  }
}

void fillHouses(eng::World& world, eng::Transform& parent, const BlockRect& block, const Lot& lot) {
  lotSurface(world, parent, lot, pal::kGrass, "Gardens");
  const float spots[][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  int n = 0;
  for (const auto& spot : spots) {
    // Everything around a house is offset from this point in units, not fractions, and does not
    // turn with the house. The fence therefore stays on the -Z side even for the houses turned by
    // 90 degrees.
    const vec3 at = lot.at(spot[0], spot[1]);
    placeSimpleProp(world, &parent, SimpleProp::House, {at, 90.0f * static_cast<float>(n % 2)});
    for (int i = 0; i < 3; ++i) {
      placeSimpleProp(world, &parent, SimpleProp::WoodFence,
                      {at + vec3(-4.5f + 4.2f * static_cast<float>(i), 0, -6.5f)});
    }
    placeSimpleProp(world, &parent, n % 2 ? SimpleProp::FatTree : SimpleProp::TallTree,
                    {at + vec3(6, 0, 4)});
    placeSimpleProp(world, &parent, SimpleProp::GarbageCan, {at + vec3(3.8f, 0, -4)});
    placeSimpleProp(world, &parent, SimpleProp::WoodChair, {at + vec3(-2, 0, -4.5f), 180});
    placePerson(world, &parent, n + block.column, {at + vec3(1.5f, 0, -5), 90});
    ++n;
  }
  placeBreath(world, &parent, {lot.at(0.5f, 0.5f)});
  placeCar(world, &parent, CarKind::Sedan, variant(block, 3), {lot.at(0.5f, 0.3f), 90});
}

void fillHarbour(eng::World& world, eng::Transform& parent, const BlockRect& block,
                 const Lot& lot) {
  // The quay is a strip of fixed depth, 10 units from the -Z edge, while the things standing on it
  // are placed by fraction. The person at 0.12 is 6.5 units in on a 54-unit lot, but would stand
  // over the water on a lot deeper than about 83.
  lotSurface(world, parent, {lot.min, {lot.max.x, lot.min.y + 10}}, pal::kSand, "Quay");
  eng::MeshBuilder water;
  const vec2 centre = (lot.min + lot.max) * 0.5f;
  // Shortening the plane by 10 and moving its centre by half of that keeps the far edge in place,
  // so the water begins exactly where the quay ends. On a 54-unit lot it covers 10 to 54. Change
  // all three numbers together with the quay's depth.
  water.plane({centre.x, kLotHeight + 0.01f, centre.y + 5}, lot.size() - vec2(0, 10), pal::kWater);
  eng::createObject(world, "Water", &parent)
      .addComponent<eng::MeshRenderer>(water.build())
      .setCastShadows(false);
  for (int i = 0; i < 4; ++i) {
    // The boats sit at 0.15, 0.38, 0.61 and 0.84 across and alternate between two depths, 0.45 and
    // 0.75, so neighbours do not lie side by side.
    const float fx = 0.15f + 0.23f * static_cast<float>(i);
    placeBoat(world, &parent, {lot.at(fx, 0.45f + 0.3f * static_cast<float>(i % 2)), 90});
  }
  for (int i = 0; i < 6; ++i) {
    placeSimpleProp(world, &parent, SimpleProp::RoadBarrier,
                    {lot.at(0.08f + 0.17f * static_cast<float>(i), 0.2f)});
  }
  placeSimpleProp(world, &parent, SimpleProp::PaperBox, {lot.at(0.3f, 0.08f)});
  placeSimpleProp(world, &parent, SimpleProp::PaperBox, {lot.at(0.32f, 0.1f), 30});
  placeOilTanker(world, &parent, {lot.at(0.65f, 0.1f), 0});
  placePerson(world, &parent, block.row, {lot.at(0.5f, 0.12f)});
}

void fillSchool(eng::World& world, eng::Transform& parent, const BlockRect& block, const Lot& lot) {
  meshes::BuildingLook school;
  // The width follows the lot but the depth is fixed. On a 54-unit lot the school covers about 35
  // to 49 in z, behind the playground, which ends at 0.55, or 29.7. A much shallower lot would
  // push the two into each other.
  school.footprint = {lot.size().x * 0.7f, 14};
  school.floors = 3;
  school.wall = 7;
  placeBuilding(world, parent, school, lot.at(0.5f, 0.78f));
  lotSurface(world, parent, {lot.min, {lot.max.x, lot.min.y + lot.size().y * 0.55f}}, pal::kGrass,
             "Playground");
  placeSchoolAsset(world, &parent, SchoolKind::Bus, {lot.at(0.3f, 0.55f), 0});
  placeSchoolAsset(world, &parent, SchoolKind::Bus, {lot.at(0.72f, 0.55f), 0});
  for (int i = 0; i < 3; ++i) {
    placeSchoolAsset(
        world, &parent, SchoolKind::Slide,
        {lot.at(0.2f + 0.3f * static_cast<float>(i), 0.25f), 90.0f * static_cast<float>(i)});
  }
  for (int i = 0; i < 4; ++i) {
    placePerson(world, &parent, i + block.row,
                {lot.at(0.25f + 0.15f * static_cast<float>(i), 0.35f)});
  }
  placeSimpleProp(world, &parent, SimpleProp::Bench, {lot.at(0.5f, 0.1f)});
}

void fillIndustry(eng::World& world, eng::Transform& parent, const BlockRect& block,
                  const Lot& lot) {
  meshes::BuildingLook hall;
  // On a 54-unit lot the hall takes about 2 to 27 in x and 30 to 51 in z, which leaves the -Z half
  // for the boxes and the tanker and the +X side for the fans.
  hall.footprint = {lot.size().x * 0.45f, lot.size().y * 0.4f};
  hall.floors = 2;
  hall.wall = 6;
  placeBuilding(world, parent, hall, lot.at(0.27f, 0.75f));
  for (int i = 0; i < 3; ++i) {
    placeFan(world, &parent, {lot.at(0.62f + 0.12f * static_cast<float>(i), 0.8f), 180});
  }
  // The boxes are spaced by fraction, 2.7 units on a 54-unit lot, while the hydrant is set 1.6
  // units from the first one. That fixed distance keeps the box equally close to the blast on a
  // lot of any size.
  for (int i = 0; i < 4; ++i) {
    placeRdxBox(
        world, &parent,
        {lot.at(0.15f + 0.05f * static_cast<float>(i), 0.3f), 15.0f * static_cast<float>(i)});
  }
  // A hydrant at the end of the row: its blast sets the first box off.
  placeHydrant(world, &parent, {lot.at(0.15f, 0.3f) + vec3(-1.6f, 0, 0)});
  placePickupBox(world, &parent, PickupKind::Health, {lot.at(0.4f, 0.3f)});
  placePickupBox(world, &parent, PickupKind::Coins, {lot.at(0.45f, 0.35f)});
  placeOilTanker(world, &parent,
                 {lot.at(0.7f, 0.35f), 90.0f * static_cast<float>(variant(block, 1) % 2)});
  // Shares its depth of 0.55 with the dumpster but stands near the +X edge, away from the hall.
  placeElectricBox(world, &parent, {lot.at(0.9f, 0.55f), 90});
  placeDumpster(world, &parent, {lot.at(0.5f, 0.55f)});
  placeSimpleProp(world, &parent, SimpleProp::PaperBox, {lot.at(0.2f, 0.45f)});
  placeSimpleProp(world, &parent, SimpleProp::PaperBox, {lot.at(0.22f, 0.47f), 40});
}

void fillTrailers(eng::World& world, eng::Transform& parent, const BlockRect& block,
                  const Lot& lot) {
  lotSurface(world, parent, lot, pal::kPath, "TrailerPark");
  // Two columns of three: i / 3 picks the column and i % 3 the row, so i = 4 lands at 0.72, 0.5.
  // The strip between the columns stays free for the shared props placed after the loop.
  for (int i = 0; i < 6; ++i) {
    const float fx = i < 3 ? 0.28f : 0.72f;
    const float fz = 0.2f + 0.3f * static_cast<float>(i % 3);
    placeHomeContainer(world, &parent, {lot.at(fx, fz), 0});
    placeSimpleProp(world, &parent, SimpleProp::GarbageCan, {lot.at(fx + 0.12f, fz + 0.05f)});
  }
  placeDumpster(world, &parent, {lot.at(0.5f, 0.9f)});
  placeSimpleProp(world, &parent, SimpleProp::WoodFence, {lot.at(0.5f, 0.05f)});
  placeSimpleProp(world, &parent, SimpleProp::PalmTree, {lot.at(0.5f, 0.5f)});
  placePerson(world, &parent, block.column + 2, {lot.at(0.5f, 0.35f)});
  placeBreath(world, &parent, {lot.at(0.5f, 0.65f)});
}

}  // namespace

// The holder carries the column and row in its name, such as Block2_3, which is unique within a
// district but repeats in the next one. The switch has no default: a kind added to BlockKind
// without a case here would produce an empty holder.
void fillBlock(eng::World& world, eng::Transform& parent, const BlockRect& block,
               const DistrictPlan& plan) {
  eng::GameObject& holder = eng::createObject(
      world, "Block" + std::to_string(block.column) + "_" + std::to_string(block.row), &parent);
  const Lot lot = lotOf(block, plan);
  eng::Transform& at = holder.transform();
  switch (block.kind) {
    case BlockKind::Towers:
      fillTowers(world, at, block, lot);
      break;
    case BlockKind::Park:
      fillPark(world, at, block, lot);
      break;
    case BlockKind::Houses:
      fillHouses(world, at, block, lot);
      break;
    case BlockKind::Harbour:
      fillHarbour(world, at, block, lot);
      break;
    case BlockKind::School:
      fillSchool(world, at, block, lot);
      break;
    case BlockKind::Industry:
      fillIndustry(world, at, block, lot);
      break;
    case BlockKind::Trailers:
      fillTrailers(world, at, block, lot);
      break;
  }
}

}  // namespace content
