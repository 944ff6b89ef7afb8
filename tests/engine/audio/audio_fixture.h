#pragma once
// A world with one speaker object, stepped headless at a fixed frame time.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"

namespace eng::test {

constexpr float kFrame = 1.0f / 60;

// `seconds` of one constant value: easy to read back from the mix.
inline AudioClipPtr flatClip(double seconds, float level = 0.25f, int rate = 44100) {
  const auto frames = static_cast<std::size_t>(seconds * rate + 0.5);
  return std::make_shared<AudioClip>("flat", std::vector<float>(frames, level), 1, rate);
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    setLogEcho(false);
    clearLog();
    source.setPlayOnAwake(false);
  }

  void run(int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) eng::frame(world, dt);
  }

  // The first left-channel sample of a short mix.
  float mixedLevel() {
    std::vector<float> out(2 * 64);
    audio.mix(out.data(), 64, 44100);
    return out[0];
  }

  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  AudioSystem& audio = AudioSystem::of(world);
  GameObject& speaker = eng::createObject(world, "Speaker");
  AudioSource& source = speaker.addComponent<AudioSource>();
};

}  // namespace eng::test
