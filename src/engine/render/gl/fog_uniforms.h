#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/frame_data.h"
#include "engine/render/gl/gl_program.h"

namespace eng::gl {

// Sets the uniforms of the shared fog snippet (shaders::kFog) on a bound program.
inline void setFogUniforms(Program& program, const Fog& fog, const CameraView& camera) {
  program.set("uFogColor", fog.color);
  program.set("uFogParams", glm::vec3(fog.start, fog.end, fog.enabled && camera.fog ? 1.0f : 0.0f));
}

}  // namespace eng::gl
