/*
 * Passes the world's unscaled time to the current ad service's pump each frame.
 */
#include "engine/ads/ads_system.h"

#include "engine/ads/current_service.h"
#include "engine/core/world_handle.h"

namespace eng::ads {

void AdsSystem::readInput(World& world) {
  service().pump(eng::timeOf(world).unscaledTime());
}

}  // namespace eng::ads
