/*
 * Copies each frame into whichever buffer is not being drawn, then posts a draw of that copy.
 */
#include "engine/platform/frame_hand_over.h"

#include <utility>

namespace eng {

FrameHandOver::FrameHandOver(RenderThread& drawing) : drawing_(drawing) {}

FrameHandOver::~FrameHandOver() {
  drawing_.wait();
}

void FrameHandOver::post(const FrameData& frame, std::function<void(const FrameData&)> draw) {
  // Swap first: the render thread may still be reading the copy posted last.
  std::swap(shown_, spare_);
  *shown_ = frame;
  drawing_.post([copy = shown_.get(), draw = std::move(draw)] { draw(*copy); });
}

}  // namespace eng
