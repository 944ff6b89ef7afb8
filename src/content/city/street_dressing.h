#pragma once
// The props along the sidewalks and the cars parked at the kerb, laid out by a repeating
// pattern per block side so every street has lights, hydrants, boxes, benches and bins.

#include <vector>

#include "content/city/district.h"

namespace eng {
class Transform;
}

namespace content {

void dressStreets(eng::World& world, eng::Transform& parent, const DistrictPlan& plan,
                  const std::vector<BlockRect>& blocks);

}  // namespace content
