#pragma once
// What the last frame cost the renderer, for the F3 overlay and the benchmarks.

namespace eng {

struct RenderStats {
  int drawCalls = 0;  // GL draw submissions of all passes (a multi-draw counts once)
  // The camera passes: one batch per mesh per camera, whether submitted alone or in a
  // multi-draw; the instances and triangles they drew.
  int meshBatches = 0;
  int instances = 0;
  long long triangles = 0;
  int shadowCasters = 0;  // instances drawn into the shadow map
  int cameras = 0;
  bool shadows = false;
};

}  // namespace eng
