#pragma once
// A few bystanders for the contact table's "People" row until the civilians come: a person with
// an animation state machine that idles and falls over on the "DieAnim" trigger.

#include "content/city/prop_kit.h"

namespace content {

eng::GameObject& placePerson(eng::World& world, eng::Transform* parent, int shirt, Placement at);

}  // namespace content
