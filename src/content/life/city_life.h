#pragma once
// The life of a district: traffic on lane loops around every block (buses stopping at their
// stops, trucks by the industry), a few taxis and harbour boats wandering between reference
// points, civilians pacing and wandering on every block's sidewalks, spawners in the parks and
// school yards, and small herds grazing in the parks. Built after the district and the
// dinosaur, which the animals and civilians react to.

#include "content/city/district.h"

namespace content {

// What was placed, for tests and the state dump's tag counts.
struct LifeCounts {
  int vehicles = 0;
  int boats = 0;
  int civilians = 0;
  int spawners = 0;
  int animals = 0;
};

LifeCounts buildDistrictLife(eng::World& world, const DistrictPlan& plan, eng::GameObject& dino);

}  // namespace content
