#pragma once
// The bystanders of the street dressing: a civilian who stands and idles (content/life), falls
// over on the "DieAnim" trigger and screams and runs when the dinosaur comes close.

#include "content/city/prop_kit.h"

namespace content {

eng::GameObject& placePerson(eng::World& world, eng::Transform* parent, int shirt, Placement at);

}  // namespace content
