#pragma once
// The offscreen colour and depth buffers the 3D view is drawn into, multisampled at the higher
// quality, then resolved into the window's frame buffer under the UI.

#include <epoxy/gl.h>

namespace eng::gl {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // (Re)allocates when the size or sample count changed; false when the driver refuses.
  bool prepare(int width, int height, int samples);
  void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
  GLuint framebuffer() const { return framebuffer_; }
  bool multisampled() const { return samples_ > 0; }
  // Copies the colour into `destination` (0: the window), scaled to `width` x `height` when the
  // view has fewer pixels. A multisampled view is resolved into a plain buffer of its own format
  // first: resolving straight into a window whose format differs is an error on strict drivers.
  void resolve(GLuint destination, int width, int height) const;

 private:
  void release();
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  GLuint resolveFramebuffer_ = 0, resolveColor_ = 0;
  int width_ = 0, height_ = 0, samples_ = -1;
};

}  // namespace eng::gl
