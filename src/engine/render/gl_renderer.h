#pragma once
// The OpenGL 3.3 core renderer: draws a FrameData into the current context's frame buffer.
// Per frame: the sun's shadow map (quality 1), then every camera by depth into its viewport
// (sky, lit instanced meshes, blended meshes, lines, sprites, particles), then the UI on top.
// Meshes and textures are uploaded on first use, so scenes built without a context (headless
// runs) draw as soon as one exists.

#include <memory>
#include <string>

#include "engine/render/frame_data.h"
#include "engine/render/render_stats.h"
#include "engine/render/texture.h"

namespace eng {

class FontLibrary;

namespace gl {
struct ShadowState;
}

struct GraphicsInfo {
  std::string vendor, renderer, version;
  int glVersion = 0;         // e.g. 45 for 4.5
  bool multiDraw = false;    // draws many meshes in one call (GL 4.3 multi-draw-indirect)
  bool software = false;     // a CPU rasteriser such as Mesa's llvmpipe
  int memoryMegabytes = -1;  // dedicated video memory when the driver says, else -1
};

struct RenderOptions {
  int quality = 1;  // 0: no shadows; 1: the sun's shadow map
  // Samples per pixel of the 3D view: -1 chooses 4 on a graphics card and none on a software
  // rasteriser, where each sample costs CPU time; 0 is off.
  int multisample = -1;
  bool allowMultiDraw = true;  // off forces one draw per mesh (the plain GL 3.3 path)
  int shadowMapSize = 0;       // texels per side; 0 chooses 2048, or 1024 on a software rasteriser
  // Map views are kept as pictures, redrawn once what they show changed and, on a software
  // rasteriser, only every few frames (map_view_cache.h); off, every frame draws every camera
  // afresh.
  bool cacheMapViews = true;
  // Perspective views leave out what stands wholly behind big solid meshes (occlusion.h); the
  // picture is the same either way.
  bool occlusionCulling = true;
};

class GlRenderer {
 public:
  // Needs a current OpenGL 3.3 core context. Null, with the reason in `error`, when the context
  // is too old or a shader does not build.
  static std::unique_ptr<GlRenderer> create(const RenderOptions& options, std::string* error);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void setQuality(int level);
  int quality() const;

  // Draws the frame into frame buffer 0 of `width` x `height` pixels.
  void render(const FrameData& frame, int width, int height);
  // Draws a UI list over what is in frame buffer 0 (overlays such as the frame statistics).
  void drawOverlay(const UiDrawList& list, int width, int height);
  // The frame buffer as drawn, rows top to bottom.
  Image readPixels(int width, int height) const;

  const RenderStats& stats() const;
  // GPU time per kind of pass, from timer queries, once timing is on. The figures trail the
  // frames by one or two; collectPassTimes takes in the frame just drawn (after a glFinish).
  void setPassTiming(bool on);
  void collectPassTimes();
  const PassTimes& passTimes() const;
  const GraphicsInfo& info() const;
  // The UI's fonts, for measuring text before it is drawn.
  FontLibrary& fonts();

 private:
  struct State;
  explicit GlRenderer(std::unique_ptr<State> state);
  gl::ShadowState renderShadows(const FrameData& frame, const CameraView& camera, int width,
                                int height);
  // The 3D view's pixels for a window of `width` x `height`.
  glm::ivec2 viewSize(int width, int height) const;
  // A map view is redrawn on one frame in this many (map_view_cache.h).
  int mapViewEveryFrames() const;
  // An orthographic camera, through its cached picture where it can have one.
  void drawMapView(const FrameData& frame, const CameraView& camera, const PixelRect& viewport,
                   std::size_t& mapViews);
  std::unique_ptr<State> state_;
};

// The graphics memory query of the current context, in megabytes: dedicated video memory where
// the driver reports it (NVIDIA and AMD extensions), else -1.
int queryGraphicsMemoryMegabytes();

}  // namespace eng
