#pragma once
// Props that do more than fall over: hydrants that blow up (BarrelBlast, with the blast effect
// and the marker over them), explosive and pick-up boxes (Hit_Rdx), the "breath" pick-ups and
// the debris pieces thrown out of wrecks (ApplyForce_obj).

#include "content/city/prop_kit.h"

namespace content {

eng::GameObject& placeHydrant(eng::World& world, eng::Transform* parent, Placement at);

// An explosive box on its own body, tagged "rdxBox".
eng::GameObject& placeRdxBox(eng::World& world, eng::Transform* parent, Placement at);

enum class PickupKind { Health, Coins, Energy };
eng::GameObject& placePickupBox(eng::World& world, eng::Transform* parent, PickupKind kind,
                                Placement at);

// A floating orb that gives back health when the dinosaur walks into it.
eng::GameObject& placeBreath(eng::World& world, eng::Transform* parent, Placement at);

// A small piece inside a wreck that is thrown into the air when the wreck is first shown.
eng::GameObject& addDebris(eng::World& world, eng::GameObject& parent, std::string name,
                           const eng::MeshRef& mesh, eng::vec3 offset);

}  // namespace content
