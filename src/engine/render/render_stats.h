#pragma once
// What the last frame cost the renderer, for the F3 overlay and the benchmarks.

#include <array>
#include <cstddef>

namespace eng {

struct RenderStats {
  int drawCalls = 0;  // GL draw submissions of all passes (a multi-draw counts once)
  // The camera passes: one batch per mesh per camera, whether submitted alone or in a
  // multi-draw; the instances and triangles they drew.
  int meshBatches = 0;
  int instances = 0;
  int occluded = 0;       // items a perspective view left out, hidden behind occluders
  int occluderBoxes = 0;  // occluder boxes laid into perspective views' depth before their meshes
  long long triangles = 0;
  long long mapTriangles = 0;  // of those, drawn by orthographic (map) cameras
  int shadowCasters = 0;       // instances drawn into the shadow map
  long long shadowTriangles = 0;
  int cameras = 0;
  bool shadows = false;
};

// The passes a frame is timed by: the shadow map, perspective cameras, orthographic (map)
// cameras and the UI.
enum class PassKind { Shadow, View, Map, Ui };
inline constexpr std::size_t kPassKinds = 4;

// GPU milliseconds per kind of pass of one frame (GlRenderer::setPassTiming).
struct PassTimes {
  std::array<double, kPassKinds> ms{};
  void add(PassKind kind, double milliseconds) {
    ms[static_cast<std::size_t>(kind)] += milliseconds;
  }
  double of(PassKind kind) const { return ms[static_cast<std::size_t>(kind)]; }
  double total() const { return ms[0] + ms[1] + ms[2] + ms[3]; }
};

}  // namespace eng
