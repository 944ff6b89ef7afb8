#pragma once
// Props that are one tagged mesh with a collider and nothing the contact table switches:
// street lights, fences, trees, seats, bins, boxes, barriers, houses and walls. One table row
// per kind gives the name, tag, mesh and collider.

#include "content/city/prop_kit.h"

namespace content {

enum class SimpleProp {
  StreetLight,
  WoodFence,
  IronFence,
  PalmTree,
  BigTree,
  TallTree,
  FatTree,
  GarbageCan,
  GarbageBag,
  RoadBarrier,
  WoodChair,
  Bench,
  PaperBox,
  House,
  BrickWall,
};

eng::GameObject& placeSimpleProp(eng::World& world, eng::Transform* parent, SimpleProp kind,
                                 Placement at);

// The contact-table tag of a kind.
const char* simplePropTag(SimpleProp kind);

}  // namespace content
