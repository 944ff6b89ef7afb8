#pragma once
// What stands inside a block, by its kind: towers with an alley of bins, parks with trees and
// benches, houses behind fences, a harbour with boats, a school, industry and a trailer park.

#include "content/city/district.h"

namespace eng {
class Transform;
}

namespace content {

void fillBlock(eng::World& world, eng::Transform& parent, const BlockRect& block,
               const DistrictPlan& plan);

}  // namespace content
