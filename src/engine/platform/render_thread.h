#pragma once
// Draws on a thread of its own: the window's GL context moves there, and the game thread hands
// it one frame's work at a time. While the driver transforms and bins the last frame (on a
// software rasteriser most of a frame's CPU), the game thread updates the next one, so a frame
// costs the longer of the two rather than their sum. One piece of work is in flight at most: a
// frame shown is at most one behind the game.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

class Window;

class RenderThread {
 public:
  // Takes `window`'s context from the calling thread, which must hold it, to the new thread.
  explicit RenderThread(Window& window);
  // Finishes the work in flight and gives the context back to the calling thread.
  ~RenderThread();
  RenderThread(const RenderThread&) = delete;
  RenderThread& operator=(const RenderThread&) = delete;

  // Hands `work` over once the work before it has finished, and returns without waiting for it.
  void post(std::function<void()> work);
  // Runs `work` on the render thread after the work in flight, and returns once it has run.
  void run(const std::function<void()>& work);
  // Returns once nothing is in flight.
  void wait();

 private:
  void loop();

  Window& window_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> work_;  // set while work is in flight
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace eng
