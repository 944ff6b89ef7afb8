/*
 * Places a bystander through the shared civilian code, with the role fixed and no last argument.
 */
#include "content/city/people_props.h"

#include "content/life/civilians.h"

namespace content {

eng::GameObject& placePerson(eng::World& world, eng::Transform* parent, int shirt, Placement at) {
  return placeCivilian(world, parent, CivilianRole::Bystander, shirt, at, nullptr);
}

}  // namespace content
