#pragma once
// Turns the scene into the renderer's frame data, once per frame in the render step: every live
// camera (by depth, then scene order), mesh renderer, line, sprite and particle burst, the
// scene's lighting, the UI draw list and, when the debug view is on, the debug lines. The frame
// then goes to the sink the app attached (the window's or the offscreen renderer); without one
// it is only kept for lastFrame(). Layer masks and cull distances are left to the renderer's
// per-camera culling: every live item is collected with its layer.
//
// The system also keeps the values the platform reports and game code reads: the screen size
// (1280 x 720 until the window says), the quality level and the graphics memory size.

#include <functional>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/frame_data.h"
#include "engine/scene/debug_draw.h"
#include "engine/scene/quality_probe.h"
#include "engine/scene/render_registry.h"
#include "engine/scene/scene_lighting.h"

namespace eng {

class Camera;

class SceneRenderSystem final : public System {
 public:
  using FrameSink = std::function<void(const FrameData&)>;
  using UiProvider = std::function<UiDrawList()>;
  using DebugProvider = std::function<void(DebugDraw&)>;

  static constexpr glm::ivec2 kDefaultScreenSize{1280, 720};
  // What a run reports when the platform has no better figure (headless runs, drivers that do
  // not say): a plain desktop card.
  static constexpr int kDefaultGraphicsMemoryMegabytes = 1024;

  // The world's render system, added on first use.
  static SceneRenderSystem& of(World& world);

  void render(World& world) override;
  void sceneLoaded(World& world) override;
  // Last in the render step, so the systems before it (UI) have built their part of the frame.
  int order() const override { return 1000; }

  // Fills lastFrame() from the live components without handing it to the sink.
  const FrameData& collect();
  const FrameData& lastFrame() const { return frame_; }

  void setSink(FrameSink sink) { sink_ = std::move(sink); }
  // A headless run shows no frames: its render step collects nothing, and a screenshot
  // collects on demand.
  void setCollectEachFrame(bool on) { collectEachFrame_ = on; }
  void setUiProvider(UiProvider provider) { uiProvider_ = std::move(provider); }

  glm::ivec2 screenSize() const { return screenSize_; }
  void setScreenSize(glm::ivec2 size);

  // 0: no shadows; 1: shadows. `applyExpensiveChanges` is passed on to the listener.
  int quality() const { return quality_; }
  void setQuality(int level, bool applyExpensiveChanges = true);
  // Told of every quality change (the app passes it to the renderer).
  void setQualityListener(std::function<void(int level, bool applyExpensiveChanges)> listener) {
    qualityListener_ = std::move(listener);
  }
  // Automatic quality: the level set stands until the first frames of a scene show that it is
  // too slow, then the quality steps down (see QualityProbe). Off when the player has chosen.
  void setAutoQuality(bool on) { autoQuality_ = on; }
  bool autoQuality() const { return autoQuality_; }
  // The highest level the automatic choice may use: lowered for the rest of the run once a
  // scene's first frames were too slow.
  int autoQualityCap() const { return autoCap_; }
  // What a frame cost, from whoever shows the frames (the window); headless runs report nothing.
  void reportFrameCost(float seconds);
  int graphicsMemoryMegabytes() const { return graphicsMemory_; }
  void setGraphicsMemoryMegabytes(int megabytes) { graphicsMemory_ = megabytes; }

  // Used while no SceneLighting is live.
  LightingSettings& defaultLighting() { return defaultLighting_; }

  bool debugView() const { return debugView_; }
  void setDebugView(bool on) { debugView_ = on; }
  // Debug lines go on this layer (cameras that leave it out of their mask do not show them).
  void setDebugLayer(int layer) { debugLayer_ = layer; }
  // Returns a handle for removeDebugProvider.
  int addDebugProvider(DebugProvider provider);
  void removeDebugProvider(int handle);

  RenderRegistry& registry() { return registry_; }
  const RenderRegistry& registry() const { return registry_; }

 private:
  void collectCameras();
  void collectMeshes();
  void collectLines();
  void collectSprites();
  void collectParticles();
  void collectLighting();
  void collectDebugLines();

  RenderRegistry registry_;
  FrameData frame_;
  std::vector<const Camera*> cameraOrder_;
  FrameSink sink_;
  UiProvider uiProvider_;
  bool collectEachFrame_ = true;

  glm::ivec2 screenSize_ = kDefaultScreenSize;
  int quality_ = 1;
  std::function<void(int, bool)> qualityListener_;
  bool autoQuality_ = false;
  int autoCap_ = 1;
  QualityProbe probe_;
  int graphicsMemory_ = kDefaultGraphicsMemoryMegabytes;
  LightingSettings defaultLighting_;

  bool debugView_ = false;
  int debugLayer_ = 0;
  int nextDebugHandle_ = 1;
  std::vector<std::pair<int, DebugProvider>> debugProviders_;
};

// The screen size in pixels that cameras use: the world's render system's.
glm::ivec2 screenSize(World& world);

}  // namespace eng
