#pragma once
// How the game thread hands frames to the render thread: two copies of the frame data take
// turns, so the game thread fills one while the render thread draws the other. The window and
// the frame benchmark both go through it, so the benchmark measures what the window does.

#include <functional>
#include <memory>

#include "engine/platform/render_thread.h"
#include "engine/render/frame_data.h"

namespace eng {

class FrameHandOver {
 public:
  explicit FrameHandOver(RenderThread& drawing);
  // Waits for the frame in flight, which reads one of the copies.
  ~FrameHandOver();
  FrameHandOver(const FrameHandOver&) = delete;
  FrameHandOver& operator=(const FrameHandOver&) = delete;

  // Copies `frame` and has the render thread `draw` the copy once the frame before is drawn.
  // The copy it overwrites was drawn before the last call returned.
  void post(const FrameData& frame, std::function<void(const FrameData&)> draw);
  // The copy handed over last: read it with nothing in flight, or on the render thread.
  const FrameData& last() const { return *shown_; }

 private:
  RenderThread& drawing_;
  std::unique_ptr<FrameData> shown_ = std::make_unique<FrameData>();
  std::unique_ptr<FrameData> spare_ = std::make_unique<FrameData>();
};

}  // namespace eng
