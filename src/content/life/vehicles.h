#pragma once
// Traffic: vehicles tagged "Vehicle" that drive along their local +Z, each on a waypoint mover
// with an engine hum that fades with the distance to the camera, and moving boats tagged
// "boat" that wander over the harbour water. As the contact table expects, child 0 is the
// burning wreck (hidden), and the vehicle has a box collider and no body.

#include "content/city/prop_kit.h"

class PathContainer;

namespace content {

enum class TrafficKind { Sedan, Taxi, Van, Bus, Truck };

struct TrafficSetup {
  PathContainer* route = nullptr;
  int startPoint = 0;        // the waypoint it starts at
  float speed = 10;          // units per second
  std::vector<float> stops;  // seconds at each waypoint (bus stops)
};

eng::GameObject& placeTraffic(eng::World& world, eng::Transform* parent, TrafficKind kind,
                              int paint, const TrafficSetup& setup);

// A vehicle that wanders the roads' navigation area between the 14 reference points.
eng::GameObject& placeRoamingCar(eng::World& world, eng::Transform* parent, int paint, Placement at,
                                 eng::GameObject& referencePoints, std::uint32_t areaMask);

// A boat that wanders over water between the 14 reference points.
eng::GameObject& placeMovingBoat(eng::World& world, eng::Transform* parent, Placement at,
                                 eng::GameObject& referencePoints, std::uint32_t areaMask);

}  // namespace content
