/*
 * Builds the fixed part of the city in one call, giving the districts and the bounds the same plan
 * list.
 */
#include "content/city/city_scenery.h"

#include "content/city/city_bounds.h"
#include "content/city/city_lighting.h"
#include "content/city/district.h"

namespace content {

void buildCityScenery(eng::World& world) {
  buildCityLighting(world);
  for (const DistrictPlan& plan : districtPlans()) buildDistrict(world, plan);
  buildCityBounds(world, districtPlans());
}

}  // namespace content
