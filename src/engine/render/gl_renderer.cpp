/*
 * Runs a whole frame over state kept in one heap object: mesh and texture caches, an offscreen
 * target and the scene, UI and shadow passes. The shadow map comes first because the scene pass
 * samples it; then the cameras are drawn into the offscreen target, which is resolved into the
 * window before the UI goes on top. Orthographic cameras may be served from cached pictures
 * instead of being drawn. Counters in the shared stats start over with each render call and add up
 * across its passes. A current GL context is needed throughout, from creation to destruction.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/render/gl/debug_group.h"
#include "engine/render/gl/gl_mesh_cache.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/gl/map_view_cache.h"
#include "engine/render/gl/pass_timer.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/gl/ui_pass.h"
#include "engine/render/glyph_atlas.h"

namespace eng {
namespace {

// glGetString returns null on an error, and a std::string must not be built from null.
std::string glString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

// The camera whose view gets the shadow map: the perspective one covering most of the window.
const CameraView* shadowCamera(const std::vector<const CameraView*>& cameras) {
  // Stays null when there is no perspective camera with a viewport area above zero. On equal areas
  // the earlier camera wins, since the comparison is strict.
  const CameraView* best = nullptr;
  float bestArea = 0.0f;
  for (const CameraView* camera : cameras) {
    const float area = camera->viewport.width * camera->viewport.height;
    if (!camera->orthographic && area > bestArea) {
      best = camera;
      bestArea = area;
    }
  }
  return best;
}

// Software rasterisers (Mesa's llvmpipe and softpipe) pay for every sample on the CPU.
bool softwareRenderer(const std::string& renderer) {
  return renderer.find("llvmpipe") != std::string::npos ||
         renderer.find("softpipe") != std::string::npos ||
         renderer.find("Software") != std::string::npos;
}

// The pointers refer into `cameras`, so that vector must outlive the result unchanged. The stable
// sort keeps cameras of equal depth in their given order, so which one is drawn over the other
// does not flip between frames.
std::vector<const CameraView*> byDepth(const std::vector<CameraView>& cameras) {
  std::vector<const CameraView*> sorted;
  sorted.reserve(cameras.size());
  for (const CameraView& camera : cameras) sorted.push_back(&camera);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const CameraView* a, const CameraView* b) { return a->depth < b->depth; });
  return sorted;
}

}  // namespace

// Members are destroyed in reverse order, so the passes go before the caches and fonts above them.
// Keep `fonts` ahead of `ui`, which holds a reference to it.
struct GlRenderer::State {
  RenderOptions options;
  GraphicsInfo info;
  RenderStats stats;
  FontLibrary fonts;
  gl::MeshCache meshes;
  gl::TextureCache textures;
  gl::RenderTarget target;
  gl::PassTimer timer;
  gl::MapViewCache maps;
  std::unique_ptr<gl::ScenePass> scene;
  std::unique_ptr<gl::UiPass> ui;
  std::unique_ptr<gl::ShadowPass> shadows;
  int maxSamples = 0;
  int multisample = 0;  // samples per pixel of the 3D view, as resolved from the options
};

int queryGraphicsMemoryMegabytes() {
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
    GLint kilobytes = 0;
    glGetIntegerv(0x9047, &kilobytes);  // GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX
    if (kilobytes > 0) return kilobytes / 1024;
  }
  if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
    // The query writes four integers, so the array must have room for them all; the first is the
    // total free in the pool.
    GLint free[4] = {0, 0, 0, 0};
    glGetIntegerv(0x87FC, free);  // GL_TEXTURE_FREE_MEMORY_ATI: free pool in kilobytes
    if (free[0] > 0) return free[0] / 1024;
  }
  return -1;
}

std::unique_ptr<GlRenderer> GlRenderer::create(const RenderOptions& options, std::string* error) {
  const auto fail = [&](const std::string& why) -> std::unique_ptr<GlRenderer> {
    logError("render: [gl] " + why);
    if (error) *error = why;
    return nullptr;
  };
  // Epoxy gives the version as ten times the major number plus the minor, so 31 is reported below
  // as 3.1.
  const int version = epoxy_gl_version();
  if (version < 33) {
    return fail("OpenGL 3.3 core is needed, the context has " + std::to_string(version / 10) + "." +
                std::to_string(version % 10));
  }
  auto state = std::make_unique<State>();
  state->options = options;
  state->info.vendor = glString(GL_VENDOR);
  state->info.renderer = glString(GL_RENDERER);
  state->info.version = glString(GL_VERSION);
  state->info.glVersion = version;
  state->info.multiDraw = options.allowMultiDraw &&
                          (version >= 43 || epoxy_has_gl_extension("GL_ARB_multi_draw_indirect"));
  state->info.memoryMegabytes = queryGraphicsMemoryMegabytes();
  state->info.software = softwareRenderer(state->info.renderer);
  glGetIntegerv(GL_MAX_SAMPLES, &state->maxSamples);
  // A negative option means choose here; zero or more is taken as given.
  state->multisample = options.multisample >= 0 ? options.multisample
                       : state->info.software   ? 0
                                                : 4;
  state->scene = std::make_unique<gl::ScenePass>(state->info.multiDraw);
  // The reference to the fonts stays valid when `state` is moved into the renderer, because only
  // the pointer moves and not the State itself.
  state->ui = std::make_unique<gl::UiPass>(state->fonts);
  // The shadow pass is not built here, so its failure costs the shadows and not the renderer.
  if (!state->scene->ready() || !state->ui->ready()) return fail("a shader did not build");
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(state)));
}

GlRenderer::GlRenderer(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because destroying the unique_ptr needs the complete State, which the header only
// declares.
GlRenderer::~GlRenderer() = default;

void GlRenderer::setQuality(int level) {
  state_->options.quality = std::clamp(level, 0, 1);
}
int GlRenderer::quality() const {
  return state_->options.quality;
}
const RenderStats& GlRenderer::stats() const {
  return state_->stats;
}
void GlRenderer::setPassTiming(bool on) {
  state_->timer.setEnabled(on, state_->info.software);
}
void GlRenderer::collectPassTimes() {
  state_->timer.collectNow();
}
const PassTimes& GlRenderer::passTimes() const {
  return state_->timer.times();
}
FontLibrary& GlRenderer::fonts() {
  return state_->fonts;
}

const GraphicsInfo& GlRenderer::info() const {
  return state_->info;
}

gl::ShadowState GlRenderer::renderShadows(const FrameData& frame, const CameraView& camera,
                                          int width, int height) {
  const gl::DebugGroup group("shadows");
  State& s = *state_;
  // Built on the first frame that wants shadows, so quality 0 from the start never pays for the
  // map. The size is settled then for good. A pass that failed to set up is kept and returns a
  // disabled state each time, with no new attempt.
  if (!s.shadows) {
    const int size = s.options.shadowMapSize > 0 ? s.options.shadowMapSize
                     : s.info.software           ? 1024
                                                 : 2048;
    s.shadows = std::make_unique<gl::ShadowPass>(s.info.multiDraw, size);
  }
  s.shadows->setOcclusion(s.options.occlusionCulling);
  const PixelRect r = viewportPixels(camera, width, height);
  const float aspect =
      r.height > 0 ? static_cast<float>(r.width) / static_cast<float>(r.height) : 1.0f;
  gl::ShadowState shadow =
      s.shadows->render(frame, camera, aspect, r.height, s.meshes, s.textures, s.stats);
  s.stats.shadows = shadow.enabled;
  return shadow;
}

glm::ivec2 GlRenderer::viewSize(int width, int height) const {
  // A software rasteriser shades every pixel on the CPU: at the lower quality the 3D view has
  // three quarters of the window's width and height, scaled up under the UI.
  if (!state_->info.software || state_->options.quality >= 1) return {width, height};
  // A 1280 x 720 window gives a 960 x 540 view; the floor of 1 keeps tiny windows from rounding to
  // nothing.
  constexpr float kLowQualityScale = 0.75f;
  return {
      std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * kLowQualityScale))),
      std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * kLowQualityScale)))};
}

int GlRenderer::mapViewEveryFrames() const {
  // A software rasteriser pays for the map's many small items on the CPU: the map is redrawn
  // every other frame, at the lower quality every third.
  if (!state_->info.software || !state_->options.cacheMapViews) return 1;
  return state_->options.quality >= 1 ? 2 : 3;
}

void GlRenderer::drawMapView(const FrameData& frame, const CameraView& camera,
                             const PixelRect& viewport, std::size_t& mapViews) {
  State& s = *state_;
  // Draws straight into the target when caching is off, the camera does not qualify or the target
  // is multisampled. These paths use up no slot.
  if (!s.options.cacheMapViews || !gl::cachedAsMapView(camera) || s.target.multisampled()) {
    s.scene->draw(frame, camera, viewport, gl::ShadowState{}, s.meshes, s.textures, s.stats);
    return;
  }
  // Slots are numbered in drawing order within a frame, so a map view finds its earlier picture as
  // long as the cached views keep their order.
  const std::size_t slot = mapViews++;
  PixelRect drawInto;
  // The fingerprint goes in as a callable, to be worked out on demand. The call also fills
  // `drawInto`, the rectangle to use in place of the viewport.
  const bool due = s.maps.beginDraw(
      slot, viewport, mapViewEveryFrames(),
      [&] { return gl::mapViewFingerprint(frame, camera, viewport); }, drawInto);
  if (!s.maps.has(slot)) {  // the driver gave it no frame buffer
    s.target.bind();
    s.scene->draw(frame, camera, viewport, gl::ShadowState{}, s.meshes, s.textures, s.stats);
    return;
  }
  // When no redraw is due, the slot's earlier picture is presented again as it is.
  if (due) s.scene->draw(frame, camera, drawInto, gl::ShadowState{}, s.meshes, s.textures, s.stats);
  s.maps.present(slot, s.target.framebuffer(), viewport);
}

void GlRenderer::render(const FrameData& frame, int width, int height) {
  State& s = *state_;
  // Reset before the early returns, so a skipped frame reports zeros and not the last frame's
  // figures.
  s.stats = {};
  if (width <= 0 || height <= 0) return;
  // Let go of the GPU copies of meshes and textures that nobody holds any more.
  s.meshes.collect();
  s.textures.collect();
  const glm::ivec2 view = viewSize(width, height);
  // Without a target the whole frame is dropped, the UI included.
  if (!s.target.prepare(view.x, view.y, s.multisample)) return;
  const std::vector<const CameraView*> cameras = byDepth(frame.cameras);
  // At the lower quality, far things take their stand-ins at half the distance: round shapes may
  // stray half a pixel from their outline, windows go flat sooner.
  s.scene->setStandInScale(s.options.quality >= 1 ? 1.0f : 2.0f);
  s.scene->setOcclusion(s.options.occlusionCulling);
  s.timer.beginFrame();

  // The sun's shadow map, for the main perspective view only.
  const CameraView* shadowed = s.options.quality >= 1 ? shadowCamera(cameras) : nullptr;
  gl::ShadowState shadow;
  // This has to come before the target is bound: the shadow pass leaves frame buffer 0 bound and
  // the viewport at its map's size. Without a shadow camera, `shadow` keeps its disabled default.
  if (shadowed) {
    s.timer.begin(PassKind::Shadow);
    shadow = renderShadows(frame, *shadowed, view.x, view.y);
    s.timer.end();
  }

  // Every camera into its viewport of the offscreen view, then the view into the window.
  s.target.bind();
  glViewport(0, 0, view.x, view.y);
  // A scissor box or depth mask left over from earlier drawing would limit the clear.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  std::size_t mapViews = 0;
  for (const CameraView* camera : cameras) {
    const gl::DebugGroup group(camera->orthographic ? "map" : "scene");
    const PixelRect viewport = viewportPixels(*camera, view.x, view.y);
    if (!camera->orthographic) {
      s.timer.begin(PassKind::View);
      // The map is fitted to one camera's view, so the others get a disabled state. Comparing
      // pointers works because both come from the same sorted list.
      s.scene->draw(frame, *camera, viewport, camera == shadowed ? shadow : gl::ShadowState{},
                    s.meshes, s.textures, s.stats);
      s.timer.end();
      continue;
    }
    // The triangle count runs on across cameras, so the map's share is a difference: 120000 before
    // and 150000 after adds 30000.
    const long long trianglesBefore = s.stats.triangles;
    s.timer.begin(PassKind::Map);
    drawMapView(frame, *camera, viewport, mapViews);
    s.timer.end();
    s.stats.mapTriangles += s.stats.triangles - trianglesBefore;
  }
  // Must follow the loop, since only then is the number of slots used this frame final.
  s.maps.keep(mapViews);
  s.stats.cameras = static_cast<int>(cameras.size());
  {
    const gl::DebugGroup group("resolve");
    s.target.resolve(0, width, height);
  }

  // The UI on top, straight into the window.
  const gl::DebugGroup group("ui");
  // Drawn after the resolve at the window's own size, so text stays sharp even when the 3D view
  // was scaled up.
  s.timer.begin(PassKind::Ui);
  s.ui->draw(frame.ui, width, height, s.textures, s.stats);
  s.timer.end();
}

// Meant to follow render: it clears nothing, and it passes on the same stats, which last until the
// next render call resets them.
void GlRenderer::drawOverlay(const UiDrawList& list, int width, int height) {
  const gl::DebugGroup group("overlay");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  state_->ui->draw(list, width, height, state_->textures, state_->stats);
}

Image GlRenderer::readPixels(int width, int height) const {
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Rows must arrive without padding to match the buffer: at width 3 a row is 12 bytes, which an
  // alignment of 8 would stretch to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL reads bottom row first; images run top to bottom.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from the outside in. With height 5, rows 0 and 4 and rows 1 and 3 trade places, and
  // row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = image.rgba.data() + static_cast<std::size_t>(y) * row;
    std::uint8_t* bottom = image.rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // opaque screenshot
  return image;
}

}  // namespace eng
