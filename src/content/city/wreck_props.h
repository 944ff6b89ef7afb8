#pragma once
// Props whose contact-table row switches children: each prefab builds the children in the
// order its row addresses them.
//   Electric_Boxes, Dumpster: child 0 wrecked (hidden), child 1 intact (shown).
//   Home_Container, Vehicle, boat, schoolAsset, busstation, OilTanker: intact mesh on the prop,
//     child 0 the wreck (scorched shell, fire, smoke, flying debris), hidden until the hit.
//   Fan: child 0 the stand, child 1 the rotor that the hit knocks off.

#include "content/city/prop_kit.h"

namespace content {

// Child 0 of the props that burn: a scorched shell of `bodySize` (long along X) over the intact
// body, fire, smoke and a couple of pieces that fly off; hidden until the hit.
eng::GameObject& addBurningWreck(eng::World& world, eng::GameObject& prop, eng::vec3 bodySize,
                                 float fireSize);

eng::GameObject& placeElectricBox(eng::World& world, eng::Transform* parent, Placement at);
eng::GameObject& placeDumpster(eng::World& world, eng::Transform* parent, Placement at);
eng::GameObject& placeHomeContainer(eng::World& world, eng::Transform* parent, Placement at);

enum class CarKind { Sedan, Taxi, Van };
eng::GameObject& placeCar(eng::World& world, eng::Transform* parent, CarKind kind, int paint,
                          Placement at);
eng::GameObject& placeBoat(eng::World& world, eng::Transform* parent, Placement at);

enum class SchoolKind { Bus, Slide };
eng::GameObject& placeSchoolAsset(eng::World& world, eng::Transform* parent, SchoolKind kind,
                                  Placement at);
eng::GameObject& placeBusStation(eng::World& world, eng::Transform* parent, Placement at);
eng::GameObject& placeOilTanker(eng::World& world, eng::Transform* parent, Placement at);
eng::GameObject& placeFan(eng::World& world, eng::Transform* parent, Placement at);

}  // namespace content
