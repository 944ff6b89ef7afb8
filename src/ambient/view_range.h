#pragma once
// Whether a spot lies beyond what the main camera can show (farther than its far clip plane).
// Ambient agents out there may step less often: nobody can see them. The camera is looked up
// once a frame for everyone.

#include "engine/core/math.h"

namespace ambient {

bool beyondView(eng::vec3 position);

}  // namespace ambient
