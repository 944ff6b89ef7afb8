/*
 * Copies a set of light and atmosphere values into the frame, and lists the component in the
 * registry while it is live.
 */
#include "engine/scene/scene_lighting.h"

#include "engine/scene/render_registry.h"

namespace eng {

void LightingSettings::applyTo(FrameData& frame) const {
  frame.sun = sun;
  frame.ambientSky = ambientSky;
  frame.ambientGround = ambientGround;
  frame.fog = fog;
  frame.sky = sky;
  frame.shadowDistance = shadowDistance;
}

void SceneLighting::onLive(bool live) {
  enlist(*this, enlisted_, &RenderRegistry::lighting, live);
}

}  // namespace eng
