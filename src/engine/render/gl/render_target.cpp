/*
 * Owns an offscreen frame buffer and, when multisampled, a second single-sample one to resolve
 * through. prepare() must succeed before bind() and resolve() are of use; it rebuilds everything
 * when size or sample count changes, and resolve() then copies the colour out. Depth is never
 * copied.
 */
#include "engine/render/gl/render_target.h"

#include "engine/core/log.h"

namespace eng::gl {

RenderTarget::~RenderTarget() {
  release();
}

void RenderTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (resolveFramebuffer_) glDeleteFramebuffers(1, &resolveFramebuffer_);
  if (resolveColor_) glDeleteRenderbuffers(1, &resolveColor_);
  framebuffer_ = color_ = depth_ = resolveFramebuffer_ = resolveColor_ = 0;
}

bool RenderTarget::prepare(int width, int height, int samples) {
  // The frame buffer name is checked as well as the size, because a failed attempt has stored the
  // new size but released its objects; the next call therefore tries again.
  if (framebuffer_ && width == width_ && height == height_ && samples == samples_) return true;
  release();
  width_ = width;
  height_ = height;
  samples_ = samples;
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  // Both attachments need the same sample count, or the frame buffer is incomplete. A count of 0
  // gives ordinary single-sample storage.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete && samples > 0) {
    glGenFramebuffers(1, &resolveFramebuffer_);
    glGenRenderbuffers(1, &resolveColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  // A rebuild ends with the window's frame buffer bound, while the early return above leaves the
  // binding alone, so callers need bind() either way.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    logError("render: [target] offscreen frame buffer incomplete");
    release();
  }
  return complete;
}

void RenderTarget::resolve(GLuint destination, int width, int height) const {
  GLuint source = framebuffer_;
  if (resolveFramebuffer_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    // GL does not allow a multisampled blit to change size, so this one keeps the size and any
    // scaling waits for the second blit.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    source = resolveFramebuffer_;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // A 1280 x 720 view going to 1920 x 1080 is filtered linearly; equal sizes are copied texel for
  // texel.
  const bool scaled = width != width_ || height != height_;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

}  // namespace eng::gl
