#pragma once
// The animal prefabs, one call per kind, usable from any scene builder:
//
//   eng::GameObject& stag = placeAnimal(world, &park, AnimalKind::Stag, {{x, 0, z}, 90}, &dino);
//
// The animal's root carries its tag (animalTag), a box collider and no body (the contact
// tables give it one when they knock it away), RoamAnim1 with `Animal1` = the root itself and
// `Dinos` = the given dinosaur, an animation player with "IdleNew" (grazing, the default),
// "WalkNew", "RunNew" and "DieNew", and a looping call that fades with the distance to the
// camera. Child 0 "Alive" is the living look, child 1 "Dead" the carcass (hidden). The animal
// faces its local +Z.

#include "content/city/prop_kit.h"
#include "content/life/animal_kinds.h"

namespace content {

// With the kind's own temper.
eng::GameObject& placeAnimal(eng::World& world, eng::Transform* parent, AnimalKind kind,
                             Placement at, eng::GameObject* dinos);
eng::GameObject& placeAnimal(eng::World& world, eng::Transform* parent, AnimalKind kind,
                             Placement at, eng::GameObject* dinos, const AnimalTemper& temper);

}  // namespace content
