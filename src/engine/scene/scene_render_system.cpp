/*
 * Rebuilds one reused frame from the world's live lists and hands it to the sink. Components reach
 * those lists through renderRegistry(), which adds the system if the world has none yet. Each
 * collect step overwrites its own part of the frame, so what the last frame held does not leak
 * into the next. Separately, measured frame costs go through the probe and can end in a quality
 * change that the listener hears about.
 */
#include "engine/scene/scene_render_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/components.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/scene/camera.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/sprite_renderer.h"

namespace eng {

SceneRenderSystem& SceneRenderSystem::of(World& world) {
  if (SceneRenderSystem* existing = eng::systemOf<SceneRenderSystem>(world)) return *existing;
  return eng::addSystem(world, std::make_unique<SceneRenderSystem>());
}

RenderRegistry& renderRegistry(World& world) {
  return SceneRenderSystem::of(world).registry();
}

glm::ivec2 screenSize(World& world) {
  return SceneRenderSystem::of(world).screenSize();
}

void SceneRenderSystem::render(World& /*world*/) {
  // Returning here leaves the frame as the last collect() made it, and the sink is not called.
  if (!collectEachFrame_) return;
  // Everything comes from the live lists, which only ever hold this world's components.
  collect();
  if (sink_) sink_(frame_);
}

void SceneRenderSystem::sceneLoaded(World& /*world*/) {
  probe_.restart();
}

void SceneRenderSystem::reportFrameCost(float seconds) {
  // While automatic quality is off the probe sees no frames, so its count starts only once it is
  // on.
  if (!autoQuality_) return;
  if (const auto step = probe_.report(seconds, quality_)) {
    logInfo("scene: [quality] the first frames take " +
            std::to_string(std::lround(step->medianSeconds * 1000.0f)) + " ms: quality " +
            std::to_string(step->level));
    autoCap_ = step->level;
    setQuality(step->level, true);
  }
}

const FrameData& SceneRenderSystem::collect() {
  collectCameras();
  collectLighting();
  collectMeshes();
  collectLines();
  collectSprites();
  collectParticles();
  // Must follow collectLines(), which resizes the same list to the live strips and would cut off
  // or overwrite debug lines added earlier.
  if (debugView_) collectDebugLines();
  if (uiProvider_) {
    frame_.ui = uiProvider_();
  } else {
    // Without a provider the previous UI list would otherwise stay in the reused frame.
    frame_.ui.clear();
  }
  return frame_;
}

void SceneRenderSystem::collectCameras() {
  const auto& cameras = registry_.cameras.items();
  cameraOrder_.assign(cameras.begin(), cameras.end());
  std::sort(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* a, const Camera* b) {
    if (a->depth() != b->depth()) return a->depth() < b->depth();
    // std::sort does not keep the order of equal elements, so cameras of equal depth need this
    // tie-break to draw in a steady order.
    return a->gameObject().sequence() < b->gameObject().sequence();
  });
  frame_.cameras.clear();
  for (const Camera* camera : cameraOrder_) frame_.cameras.push_back(camera->view());
}

void SceneRenderSystem::collectLighting() {
  const SceneLighting* chosen = nullptr;
  for (const SceneLighting* lighting : registry_.lighting.items()) {
    // Compares sequences because the result must not depend on the order in which the components
    // went live.
    if (!chosen || lighting->gameObject().sequence() < chosen->gameObject().sequence()) {
      chosen = lighting;
    }
  }
  (chosen ? chosen->settings() : defaultLighting_).applyTo(frame_);
}

void SceneRenderSystem::collectMeshes() {
  const auto& meshes = registry_.meshes.items();
  // Sized for the worst case, then trimmed: with 5 live renderers, 2 of them without a mesh, slots
  // 0 to 2 are filled and the list ends at 3. A reused slot still holds an earlier item until
  // fill() overwrites it.
  frame_.items.resize(meshes.size());
  std::size_t used = 0;
  for (const MeshRenderer* renderer : meshes) {
    if (!renderer->mesh()) continue;
    renderer->fill(frame_.items[used++]);
  }
  frame_.items.resize(used);
}

void SceneRenderSystem::collectLines() {
  // Strips are resized rather than cleared so each keeps its point storage from frame to frame.
  const auto& lines = registry_.lines.items();
  frame_.lines.resize(lines.size());
  std::size_t used = 0;
  for (const LineRenderer* line : lines) {
    if (line->positionCount() < 2) continue;
    line->fill(frame_.lines[used++]);
  }
  frame_.lines.resize(used);
}

void SceneRenderSystem::collectSprites() {
  const auto& sprites = registry_.sprites.items();
  frame_.sprites.resize(sprites.size());
  // No sprite is skipped, since one without a texture still draws a dot.
  for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->fill(frame_.sprites[i]);
}

void SceneRenderSystem::collectParticles() {
  frame_.particles.clear();
  for (const ParticleEffect* effect : registry_.particles.items()) {
    effect->appendBursts(frame_.particles);
  }
}

void SceneRenderSystem::collectDebugLines() {
  DebugDraw draw(frame_.lines, debugLayer_, 0.05f);
  // Providers run in the order they were added and must not add or remove providers here, as that
  // would change the vector being walked.
  for (const auto& [handle, provider] : debugProviders_) provider(draw);
}

void SceneRenderSystem::setScreenSize(glm::ivec2 size) {
  // A 0 x 600 window counts as 1 x 600, so neither side is ever zero or negative.
  screenSize_ = glm::max(size, glm::ivec2(1));
}

void SceneRenderSystem::setQuality(int level, bool applyExpensiveChanges) {
  // Level 3 becomes 1 and level -1 becomes 0.
  const int clamped = std::clamp(level, 0, 1);
  if (clamped != level) {
    logWarning("scene: [quality] level " + std::to_string(level) + " is out of range, using " +
               std::to_string(clamped));
  }
  quality_ = clamped;
  // Called even when the level is unchanged.
  if (qualityListener_) qualityListener_(quality_, applyExpensiveChanges);
}

int SceneRenderSystem::addDebugProvider(DebugProvider provider) {
  // Handles count up from 1 and are not reused after removal, so an old handle cannot remove a
  // newer provider.
  const int handle = nextDebugHandle_++;
  debugProviders_.emplace_back(handle, std::move(provider));
  return handle;
}

void SceneRenderSystem::removeDebugProvider(int handle) {
  std::erase_if(debugProviders_, [&](const auto& entry) { return entry.first == handle; });
}

}  // namespace eng
