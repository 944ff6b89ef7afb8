#pragma once
// The parts of a four-legged mammal, each in its joint's space, facing +X, and where the joints
// sit. Built once per kind and part, then shared by every animal of that kind.

#include <glm/glm.hpp>

#include "content/life/animal_kinds.h"
#include "engine/render/mesh.h"

namespace content {

// Joint positions: the body from the rig root, neck and tail from the body, the head from the
// neck, hips from the rig root (front +x, the +z side; the other side mirrors it).
struct MammalRig {
  glm::vec3 body;
  glm::vec3 neck;
  glm::vec3 head;
  glm::vec3 tail;
  glm::vec3 frontHip;
  glm::vec3 backHip;
};

MammalRig mammalRigOf(const MammalLook& look);

namespace animal_meshes {

enum class Part { Body, Neck, Head, Tail, Leg };

const eng::MeshRef& part(AnimalKind kind, Part which);
// A dark red pool under a dead animal.
const eng::MeshRef& bloodPool();

}  // namespace animal_meshes
}  // namespace content
