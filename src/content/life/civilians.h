#pragma once
// The civilians of the city, tagged "People" for the contact table, each with a box collider
// and no body, an animation state machine (states "Idle", "Walk", "Run", "Die"; the integer
// "Pace" 0, 1 or 2 picks the first three, the trigger "DieAnim" drops it and
// "CurrentAnimationtrig" stands it up again) and a scream for when the dinosaur comes close.
//
//   Bystander: stands and idles.
//   Pacer: walks 30 s forward and 10 s back along its heading (PeopleRunning).
//   Wanderer: walks to random points of the sidewalks and parks (NaviMeshManager).
// A spawner in a square or park holds eight pacers heading out in a star and brings the fallen
// back (generatepeople).

#include "content/city/prop_kit.h"

namespace content {

enum class CivilianRole { Bystander, Pacer, Wanderer };

// `dinos` is the dinosaur they fear; when null they look for the "Dinos"-tagged body.
eng::GameObject& placeCivilian(eng::World& world, eng::Transform* parent, CivilianRole role,
                               int look, Placement at, eng::GameObject* dinos);
// With `wanderers`, every other slot wanders the sidewalks and parks instead of pacing.
eng::GameObject& placeSpawner(eng::World& world, eng::Transform* parent, Placement at,
                              int firstLook, bool wanderers, eng::GameObject* dinos);

}  // namespace content
