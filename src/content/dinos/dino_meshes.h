#pragma once
// The meshes of one dinosaur's parts, each in its joint's space, facing +X.

#include "content/dinos/dino_kinds.h"
#include "engine/render/mesh.h"

namespace content::dino_meshes {

enum class Part { Body, Neck, Head, Jaw, Tail, TailTip, Leg, FrontLeg };

// Built once per dinosaur and part, then shared.
const eng::MeshRef& part(int species, Part which);

}  // namespace content::dino_meshes
