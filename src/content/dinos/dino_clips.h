#pragma once
// The three clips every dinosaur carries, built from its rig: "IdleNew" (breathing, the jaw
// and tail at rest), "WalkNew" and "RunNew" (legs swing in step, the body bobs, the tail sways
// and the head nods). Keys are sampled from smooth swings so every loop closes cleanly.

#include "content/dinos/dino_model.h"
#include "engine/anim/animation_clip.h"

namespace content {

eng::ClipPtr idleClip(const DinoLook& look, const DinoRig& rig);
eng::ClipPtr walkClip(const DinoLook& look, const DinoRig& rig);
eng::ClipPtr runClip(const DinoLook& look, const DinoRig& rig);

}  // namespace content
