#pragma once
// The clips of an animal, on its living look "Alive" (turned so the rig's +X runs along the
// animal's forward +Z): "IdleNew" (grazing), "WalkNew", "RunNew" and "DieNew" (it keels over
// onto its side and stays there). Built once per kind and shared.

#include "content/life/animal_kinds.h"
#include "engine/anim/animation_clip.h"

namespace content {

inline constexpr const char* kAliveLook = "Alive";
inline constexpr float kAliveYaw = -90;  // the rig's +X onto the animal's +Z

struct AnimalClips {
  eng::ClipPtr idle, walk, run, die;
};

const AnimalClips& animalClips(AnimalKind kind);

}  // namespace content
