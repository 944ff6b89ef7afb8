/*
 * Keeps one offscreen picture per map view slot and copies it to the screen between redraws. Each
 * frame beginDraw() decides whether a slot is due and binds its picture for drawing, present()
 * copies the picture out, and keep() drops the slots no longer used. A picture owns its GL objects
 * by plain name, so they are freed only through release().
 */
#include "engine/render/gl/map_view_cache.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng::gl {

bool cachedAsMapView(const CameraView& camera) {
  return camera.orthographic &&
         (camera.clear == ClearMode::Sky || camera.clear == ClearMode::Color);
}

MapViewCache::~MapViewCache() {
  for (Picture& picture : pictures_) release(picture);
}

void MapViewCache::release(Picture& picture) {
  if (picture.framebuffer) glDeleteFramebuffers(1, &picture.framebuffer);
  if (picture.color) glDeleteRenderbuffers(1, &picture.color);
  if (picture.depth) glDeleteRenderbuffers(1, &picture.depth);
  // Zeroing the names makes a second release harmless, and zeroing the size makes the next
  // beginDraw() allocate again.
  picture = {};
}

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

bool MapViewCache::beginDraw(std::size_t slot, const PixelRect& viewport, int everyFrames,
                             PixelRect& drawInto) {
  if (pictures_.size() <= slot) pictures_.resize(slot + 1);
  Picture& picture = pictures_[slot];
  // Kept to at least 1 x 1, since attachments of zero size make a frame buffer incomplete.
  const int width = std::max(1, viewport.width), height = std::max(1, viewport.height);
  // Only the size is compared; a view that merely moves keeps its picture. A failed allocation
  // leaves the size at 0, so the next call tries again.
  const bool fresh = picture.width != width || picture.height != height;
  if (fresh && !allocate(picture, width, height)) return false;
  // The call itself advances the count, so call it once per slot and frame. With everyFrames at 3,
  // the two calls after a draw return false and the third draws; at 1 or less each call draws.
  if (!fresh && ++picture.sinceDrawn < everyFrames) return false;
  picture.sinceDrawn = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
  drawInto = {0, 0, width, height};
  return true;
}

void MapViewCache::present(std::size_t slot, GLuint destination, const PixelRect& viewport) const {
  if (slot >= pictures_.size() || !pictures_[slot].framebuffer) return;
  const Picture& picture = pictures_[slot];
  // Blits obey the scissor box, which could cut the picture off. The test is left disabled
  // afterwards.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  glBlitFramebuffer(0, 0, picture.width, picture.height, viewport.x, viewport.y,
                    viewport.x + picture.width, viewport.y + picture.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void MapViewCache::keep(std::size_t slots) {
  // Released before the resize, because destroying a Picture does not free its GL objects.
  for (std::size_t i = slots; i < pictures_.size(); ++i) release(pictures_[i]);
  if (pictures_.size() > slots) pictures_.resize(slots);
}

}  // namespace eng::gl
