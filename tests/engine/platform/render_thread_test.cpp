// The render thread: work runs there in the order handed over, the game thread goes on while it
// runs, and a frame drawn there is the frame drawn on the game thread.

#include "engine/platform/render_thread.h"

#include "engine/platform/frame_hand_over.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "offscreen_fixture.h"

namespace eng::test {
namespace {

using RenderThreadTest = OffscreenTest;

TEST_F(RenderThreadTest, RunsWorkInOrderOffTheCallingThread) {
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  {
    RenderThread drawing(*window_);
    for (int i = 0; i < 5; ++i) {
      drawing.post([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    }
    drawing.run([&] { order.push_back(5); });
    EXPECT_EQ(order.size(), 6u);  // run() returns once its work and all before it have run
    drawing.post([&] { order.push_back(6); });
  }  // the destructor finishes the work in flight
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  for (const std::thread::id id : threads) EXPECT_NE(id, caller);
}

TEST_F(RenderThreadTest, PostReturnsWhileTheWorkIsStillRunning) {
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  std::atomic<bool> finished{false};
  RenderThread drawing(*window_);
  drawing.post([&] {
    std::unique_lock lock(mutex);
    released.wait(lock, [&] { return release; });
    finished = true;
  });
  EXPECT_FALSE(finished);  // the game thread is free while the frame is drawn
  {
    const std::lock_guard lock(mutex);
    release = true;
  }
  released.notify_all();
  drawing.wait();
  EXPECT_TRUE(finished);
}

TEST_F(RenderThreadTest, DrawsTheSameFrameAndGivesTheContextBack) {
  FrameData frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  DrawItem cube;
  cube.mesh = cubeMesh();
  frame.items.push_back(cube);
  const Image here = draw(frame);
  Image there;
  {
    RenderThread drawing(*window_);
    drawing.run([&] {
      renderer().render(frame, kWidth, kHeight);
      there = renderer().readPixels(kWidth, kHeight);
    });
  }
  EXPECT_EQ(there.rgba, here.rgba);
  EXPECT_TRUE(isRed(there.pixel(kWidth / 2, kHeight / 2)));
  EXPECT_EQ(draw(frame).rgba, here.rgba);  // the context is this thread's again
}

TEST_F(RenderThreadTest, EachFrameHandedOverIsDrawnAsItWasWhenHandedOver) {
  std::vector<std::size_t> drawnItems;
  {
    RenderThread drawing(*window_);
    FrameHandOver frames(drawing);
    FrameData frame;  // the game's own, changed as soon as it is handed over
    for (std::size_t i = 1; i <= 5; ++i) {
      frame.items.resize(i);
      frames.post(frame, [&](const FrameData& copy) { drawnItems.push_back(copy.items.size()); });
      frame.items.clear();
    }
    drawing.wait();
    EXPECT_EQ(frames.last().items.size(), 5u);
  }
  EXPECT_EQ(drawnItems, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace eng::test
