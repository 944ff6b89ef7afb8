#pragma once
// Map views (orthographic cameras that clear their own viewport) drawn into pictures of their
// own and copied into the view every frame, the pictures redrawn only every few frames: a map
// changes little from one frame to the next, and its many small items cost vertex work out of
// proportion to its few pixels. Only for a view without multisampling, into which a picture can
// be copied directly.

#include <cstddef>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/camera_view.h"

namespace eng::gl {

class MapViewCache {
 public:
  MapViewCache() = default;
  ~MapViewCache();
  MapViewCache(const MapViewCache&) = delete;
  MapViewCache& operator=(const MapViewCache&) = delete;

  // Whether the picture of the frame's `slot`th map view is due to be drawn this frame: on one
  // frame in `everyFrames`, and always when it is new or its viewport changed size. When it is,
  // its frame buffer is bound and `drawInto` is the viewport to draw the camera into.
  bool beginDraw(std::size_t slot, const PixelRect& viewport, int everyFrames, PixelRect& drawInto);
  bool has(std::size_t slot) const {
    return slot < pictures_.size() && pictures_[slot].framebuffer != 0;
  }
  // Copies the slot's picture into the bound `destination` frame buffer at `viewport`.
  void present(std::size_t slot, GLuint destination, const PixelRect& viewport) const;
  // Forgets the pictures from `slots` on (the frame has fewer map views).
  void keep(std::size_t slots);

 private:
  struct Picture {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    int sinceDrawn = 0;  // frames since the picture was drawn
  };
  static void release(Picture& picture);
  static bool allocate(Picture& picture, int width, int height);

  std::vector<Picture> pictures_;
};

// Whether a camera's view can stand in a picture of its own: an orthographic one that clears
// what is under it, so nothing drawn before it shows through.
bool cachedAsMapView(const CameraView& camera);

}  // namespace eng::gl
