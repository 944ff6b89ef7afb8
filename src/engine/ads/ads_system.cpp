/*
 * Pumps on unscaled time, so ad callbacks do not depend on the game's time scale.
 */
#include "engine/ads/ads_system.h"

#include "engine/ads/current_service.h"
#include "engine/core/world.h"

namespace eng::ads {

void AdsSystem::readInput(World& world) {
  service().pump(world.time().unscaledTime());
}

}  // namespace eng::ads
