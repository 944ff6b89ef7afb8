// The audio device pulls float stereo from the mixer; SDL's dummy driver stands in for a sound
// card.

#include "engine/platform/audio_device.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace eng {
namespace {

TEST(AudioDevice, PullsStereoFramesFromTheMixer) {
  setLogEcho(false);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::atomic<int> calls{0};
  std::atomic<int> frames{0};
  std::string error;
  auto device = AudioDevice::open(
      {48000, 512},
      [&](float* stereo, int count) {
        stereo[0] = stereo[2 * count - 1] = 0.5f;  // both ends writable
        frames = count;
        ++calls;
      },
      &error);
  ASSERT_NE(device, nullptr) << error;
  EXPECT_GT(device->sampleRate(), 0);
  // The callback runs on SDL's audio thread; wait for its first pull.
  for (int i = 0; i < 200 && calls == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(calls.load(), 0);
  EXPECT_GT(frames.load(), 0);
  device.reset();
  const int after = calls;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(calls.load(), after);  // closed devices call no more
}

}  // namespace
}  // namespace eng
