#pragma once
// The process-wide advertising service: eng::ads::service().loadRewarded(...). Until the
// application installs one it is the simulated provider in fill mode.

#include <memory>

#include "engine/ads/service.h"

namespace eng::ads {

Service& service();
// Null puts a fresh default service in its place.
void setService(std::unique_ptr<Service> replacement);

}  // namespace eng::ads
