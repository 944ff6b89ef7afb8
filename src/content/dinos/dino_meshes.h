#pragma once
// The meshes of one dinosaur's parts, each in its joint's space, facing +X.

#include "content/dinos/dino_kinds.h"
#include "engine/render/mesh.h"

namespace content::dino_meshes {

// Degrees from straight up about the travel axis' normal: the tail runs back and down toward
// the ground, so the follow camera sees it along its length rather than end-on.
inline constexpr float kTailDroop = 122;

enum class Part { Body, Neck, Head, Jaw, Tail, TailTip, Leg, FrontLeg };

// Built once per dinosaur and part, then shared.
const eng::MeshRef& part(int species, Part which);

}  // namespace content::dino_meshes
