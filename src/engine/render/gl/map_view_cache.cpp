/*
 * Keeps the finished picture of each map view in its own framebuffer and redraws it only when a
 * hash of what it shows has changed. For each slot, beginDraw() decides whether to draw; if it
 * returns true the caller renders into the bound framebuffer, and present() copies the picture to
 * its destination either way. The fingerprint covers camera, light and world contents, with mesh
 * items' places rounded so that tiny movements do not count. keep() frees the slots no longer in
 * use.
 */
#include "engine/render/gl/map_view_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fingerprint.h"
#include "engine/core/log.h"

namespace eng::gl {

bool cachedAsMapView(const CameraView& camera) {
  return camera.orthographic &&
         (camera.clear == ClearMode::Sky || camera.clear == ClearMode::Color);
}

namespace {

// A missing texture still adds a value, so that gaining or losing one changes the fingerprint.
void add(Fingerprint& f, const TextureRef& texture) {
  f.add(texture ? texture->serial() : std::uint64_t{0});
}

void add(Fingerprint& f, const MeshRef& mesh) {
  f.add(mesh ? mesh->serial() : std::uint64_t{0});
}

// A point to within `cell` (world units).
void addNear(Fingerprint& f, const glm::vec3& p, float cell) {
  // With a cell of 0.5, 1.3 becomes 2.6 and rounds to 3, as does 1.6. Negative cells wrap to large
  // unsigned values, which stay distinct.
  for (int i = 0; i < 3; ++i) f.add(static_cast<std::uint64_t>(std::llround(p[i] / cell)));
}

// The viewport's x and y are left out on purpose: the picture is drawn at the origin and placed by
// present(), so moving the view on screen needs no redraw.
void addCamera(Fingerprint& f, const CameraView& c, const PixelRect& viewport) {
  f.add(c.position);
  f.add(c.rotation);
  f.add(c.orthographic);
  f.add(c.fieldOfView);
  f.add(c.orthographicSize);
  f.add(c.nearClip);
  f.add(c.farClip);
  f.add(static_cast<int>(c.clear));
  f.add(c.clearColor);
  f.add(c.fog);
  f.add(c.showFades);
  f.add(std::uint64_t{c.layerMask});
  for (const float distance : c.layerCullDistances) f.add(distance);
  f.add(viewport.width);
  f.add(viewport.height);
}

void addLight(Fingerprint& f, const FrameData& frame) {
  visitLight(frame, [&f](const auto& value) { f.add(value); });
}

// An item's place to within `cell`: its centre and how far its axes reach over its bounds, so
// that no corner of it has moved by much more than `cell` * 4 while the fingerprint holds.
void addPlace(Fingerprint& f, const DrawItem& item, float cell) {
  // Without a mesh there are no bounds to scale the rounding by, so the exact matrix counts.
  if (!item.mesh) {
    f.add(item.world);
    return;
  }
  const Bounds& b = item.mesh->bounds;
  addNear(f, glm::vec3(item.world * glm::vec4(b.centre(), 1.0f)), cell);
  const float reach = b.radius();
  // Scaling by the radius turns a change of axis into movement at the rim: with a radius of 10, a
  // change of 0.01 moves it by 0.1.
  for (int axis = 0; axis < 3; ++axis) addNear(f, glm::vec3(item.world[axis]) * reach, cell);
}

void addWorld(Fingerprint& f, const FrameData& frame, float cell) {
  // Each list's length goes in before its contents, so that the end of one list cannot pass for
  // the start of the next.
  f.add(std::uint64_t{frame.items.size()});
  for (const DrawItem& item : frame.items) {
    add(f, item.mesh);
    addPlace(f, item, cell);
    f.add(item.color);
    add(f, item.texture);
    f.add(item.layer);
    f.add(item.castShadows);
    f.add(item.emissive);
    f.add(item.fade);
  }
  // Lines, sprites and particles go in with exact values, unlike mesh items, so the slightest
  // change to one causes a redraw. A live burst does so whenever its age advances.
  f.add(std::uint64_t{frame.lines.size()});
  for (const LineStrip& line : frame.lines) {
    f.add(std::uint64_t{line.points.size()});
    for (const glm::vec3& p : line.points) f.add(p);
    f.add(line.startWidth);
    f.add(line.endWidth);
    f.add(line.startColor);
    f.add(line.endColor);
    f.add(line.loop);
    f.add(line.layer);
  }
  f.add(std::uint64_t{frame.sprites.size()});
  for (const WorldSprite& s : frame.sprites) {
    f.add(s.position);
    f.add(s.size);
    f.add(s.rotation);
    f.add(s.color);
    add(f, s.texture);
    f.add(s.uvRect);
    f.add(s.billboard);
    f.add(s.orientation);
    f.add(s.layer);
  }
  f.add(std::uint64_t{frame.particles.size()});
  for (const ParticleBurst& p : frame.particles) {
    f.add(p.origin);
    f.add(std::uint64_t{p.seed});
    f.add(p.count);
    f.add(p.age);
    f.add(p.lifetime);
    f.add(p.speed);
    f.add(p.speedJitter);
    f.add(p.direction);
    f.add(p.spread);
    f.add(p.gravity);
    f.add(p.startSize);
    f.add(p.endSize);
    f.add(p.startColor);
    f.add(p.endColor);
    f.add(p.layer);
  }
}

}  // namespace

std::uint64_t mapViewFingerprint(const FrameData& frame, const CameraView& camera,
                                 const PixelRect& viewport) {
  Fingerprint f;
  addCamera(f, camera, viewport);
  addLight(f, frame);
  // Things that move by less than a pixel (people shifting their weight on a map of the whole
  // city) leave the picture as it is: places count to a quarter of the map's pixel.
  const float pixel =
      2.0f * camera.orthographicSize / static_cast<float>(std::max(1, viewport.height));
  // An orthographic size of 100 on 400 pixels shows 200 units, so a pixel is 0.5 units and the
  // cell 0.125. The lower limit keeps a zero size from causing a division by zero in addNear().
  addWorld(f, frame, std::max(pixel * 0.25f, 1e-6f));
  return f.value();
}

MapViewCache::~MapViewCache() {
  for (Picture& picture : pictures_) release(picture);
}

// Resetting the record forgets the deleted names and the size, so the next beginDraw() for this
// slot allocates again.
void MapViewCache::release(Picture& picture) {
  if (picture.framebuffer) glDeleteFramebuffers(1, &picture.framebuffer);
  if (picture.color) glDeleteRenderbuffers(1, &picture.color);
  if (picture.depth) glDeleteRenderbuffers(1, &picture.depth);
  picture = {};
}

// Renderbuffers are enough because the picture is only ever copied, not sampled. The size is
// recorded only on success, so a failed slot is tried again on the next call.
bool MapViewCache::allocate(Picture& picture, int width, int height) {
  release(picture);
  glGenFramebuffers(1, &picture.framebuffer);
  glGenRenderbuffers(1, &picture.color);
  glGenRenderbuffers(1, &picture.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, picture.color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, picture.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, picture.color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, picture.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    logError("render: [map view] frame buffer incomplete");
    release(picture);
    return false;
  }
  picture.width = width;
  picture.height = height;
  return true;
}

// True obliges the caller to draw the view, since the new fingerprint is already recorded as
// shown. False leaves the stored picture for present() to use again.
bool MapViewCache::beginDraw(std::size_t slot, const PixelRect& viewport, int everyFrames,
                             const std::function<std::uint64_t()>& fingerprint,
                             PixelRect& drawInto) {
  if (pictures_.size() <= slot) pictures_.resize(slot + 1);
  Picture& picture = pictures_[slot];
  const int width = std::max(1, viewport.width), height = std::max(1, viewport.height);
  const bool fresh = picture.width != width || picture.height != height;
  if (fresh && !allocate(picture, width, height)) return false;
  // With everyFrames at 3, the two calls after a draw stop here and the third goes on. This comes
  // before the fingerprint, which has to walk the whole frame. A new or resized picture skips the
  // wait, as it holds nothing yet.
  if (!fresh && ++picture.sinceDrawn < everyFrames) return false;
  const std::uint64_t shows = fingerprint();
  // Unchanged: looked at again next frame, so that a change is drawn as soon as it comes.
  if (!fresh && shows == picture.drawnFrom) return false;
  picture.drawnFrom = shows;
  picture.sinceDrawn = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
  drawInto = {0, 0, width, height};
  return true;
}

void MapViewCache::present(std::size_t slot, GLuint destination, const PixelRect& viewport) const {
  // A slot that was never allocated, or whose allocation failed, leaves the destination untouched.
  if (slot >= pictures_.size() || !pictures_[slot].framebuffer) return;
  const Picture& picture = pictures_[slot];
  // The scissor test would clip the copy too. It stays off afterwards.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // Both rectangles have the same size, so pixels copy one to one without filtering.
  glBlitFramebuffer(0, 0, picture.width, picture.height, viewport.x, viewport.y,
                    viewport.x + picture.width, viewport.y + picture.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  // Puts reading and drawing back on the destination, so later passes do not touch the stored
  // picture.
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void MapViewCache::keep(std::size_t slots) {
  // The GL objects must go first, because shrinking the vector discards the names needed to delete
  // them.
  for (std::size_t i = slots; i < pictures_.size(); ++i) release(pictures_[i]);
  if (pictures_.size() > slots) pictures_.resize(slots);
}

}  // namespace eng::gl
