#pragma once
// Map views (orthographic cameras that clear their own viewport) drawn into pictures of their
// own and copied into the view every frame, the pictures redrawn only every few frames: a map
// changes little from one frame to the next, and its many small items cost vertex work out of
// proportion to its few pixels. Only for a view without multisampling, into which a picture can
// be copied directly.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/camera_view.h"
#include "engine/render/frame_data.h"

namespace eng::gl {

class MapViewCache {
 public:
  MapViewCache() = default;
  ~MapViewCache();
  MapViewCache(const MapViewCache&) = delete;
  MapViewCache& operator=(const MapViewCache&) = delete;

  // Whether the picture of the frame's `slot`th map view is due to be drawn this frame: on one
  // frame in `everyFrames` when what it shows changed since it was drawn (`fingerprint` of
  // the camera and frame, called only then), and always when it is new or its viewport changed
  // size. When it is, its frame buffer is bound and `drawInto` is the viewport to draw the
  // camera into.
  bool beginDraw(std::size_t slot, const PixelRect& viewport, int everyFrames,
                 const std::function<std::uint64_t()>& fingerprint, PixelRect& drawInto);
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
    int sinceDrawn = 0;           // frames since the picture was drawn
    std::uint64_t drawnFrom = 0;  // the fingerprint of what it shows
  };
  static void release(Picture& picture);
  static bool allocate(Picture& picture, int width, int height);

  std::vector<Picture> pictures_;
};

// Everything a map view's picture is drawn from: the camera, its viewport, the frame's light and
// everything in the world the frame draws, the places of draw items to within a pixel of the
// map. Equal fingerprints draw the same picture but for what moved by less than a pixel: a map
// shown over a paused game is drawn once.
std::uint64_t mapViewFingerprint(const FrameData& frame, const CameraView& camera,
                                 const PixelRect& viewport);

// Whether a camera's view can stand in a picture of its own: an orthographic one that clears
// what is under it, so nothing drawn before it shows through.
bool cachedAsMapView(const CameraView& camera);

}  // namespace eng::gl
