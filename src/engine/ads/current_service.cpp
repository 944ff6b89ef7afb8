/*
 * Keeps the service in a function-local static and builds the default on the first request that
 * finds none.
 */
#include "engine/ads/current_service.h"

#include "engine/ads/simulated_service.h"

namespace eng::ads {
namespace {

std::unique_ptr<Service>& current() {
  static std::unique_ptr<Service> instance;
  return instance;
}

}  // namespace

Service& service() {
  std::unique_ptr<Service>& instance = current();
  if (!instance) instance = makeSimulatedAdService(AdMode::Fill);
  return *instance;
}

void setService(std::unique_ptr<Service> replacement) {
  // Destroys the previous service, so references obtained from service() earlier must not be used
  // afterwards.
  current() = std::move(replacement);
}

}  // namespace eng::ads
