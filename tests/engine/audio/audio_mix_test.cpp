// The mixer a device calls: levels, channels, master volume, and how it shares the voices with
// the frame step.

#include <atomic>
#include <thread>

#include "audio_fixture.h"
#include "engine/audio/synth.h"

namespace eng::test {
namespace {

constexpr std::size_t kStereo = 2;  // the mix interleaves left and right

TEST_F(AudioTest, MasterAndSourceVolumeScaleTheMix) {
  source.setClip(flatClip(1, 0.5f));
  source.play();
  const struct {
    float master;
    float volume;
    float level;
  } cases[] = {{1, 1, 0.5f}, {0.5f, 1, 0.25f}, {0, 1, 0}, {0.5f, 0.5f, 0.125f}, {2, 1, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.master * 10 + c.volume);
    audio.setMasterVolume(c.master);
    source.setVolume(c.volume);
    EXPECT_NEAR(mixedLevel(), c.level, 1e-6f);
  }
  AudioListener::setVolume(0);  // the sound switch
  EXPECT_EQ(audio.masterVolume(), 0);
  EXPECT_EQ(mixedLevel(), 0);
  AudioListener::setVolume(1);
  EXPECT_EQ(AudioListener::volume(), 1);
}

TEST_F(AudioTest, MonoReachesBothChannelsAndStereoKeepsThemApart) {
  auto stereo =
      std::make_shared<AudioClip>("wide", std::vector<float>{0.1f, -0.3f, 0.1f, -0.3f}, 2, 44100);
  source.setClip(flatClip(1, 0.2f));
  source.play();
  source.playOneShot(stereo);
  float out[2] = {};
  audio.mix(out, 1, 44100);
  EXPECT_NEAR(out[0], 0.2f + 0.1f, 1e-6f);
  EXPECT_NEAR(out[1], 0.2f - 0.3f, 1e-6f);
}

TEST_F(AudioTest, LoudMixClipsInsteadOfWrapping) {
  for (int i = 0; i < 6; ++i) source.playOneShot(flatClip(1, 0.5f));
  EXPECT_EQ(mixedLevel(), 1.0f);
}

// With a device the mixer moves the voices on, the frame clock does not; the frame step still
// decides when a finished voice stops counting as playing.
TEST_F(AudioTest, AttachedDeviceMovesVoicesAndTheFrameStepRetiresThem) {
  audio.attachDevice();
  source.setClip(flatClip(0.01));  // 441 frames
  source.play();
  run(10);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.time(), 0);

  std::vector<float> out(kStereo * 512);
  audio.mix(out.data(), 512, 44100);
  EXPECT_NEAR(out[kStereo * 440], 0.25f, 1e-6f);
  EXPECT_EQ(out[kStereo * 441], 0);  // the clip ended inside the buffer
  EXPECT_TRUE(source.isPlaying());
  run(1);
  EXPECT_FALSE(source.isPlaying());
  audio.detachDevice();
}

TEST_F(AudioTest, MixResamplesToTheDeviceRate) {
  source.setClip(flatClip(0.5, 0.25f, 22050));
  source.play();
  std::vector<float> out(kStereo * 11025);
  audio.mix(out.data(), 11025, 44100);  // a quarter second of the device is 5512.5 clip frames
  EXPECT_NEAR(source.time(), 0.25, 1e-6);
  EXPECT_NEAR(out[kStereo * 11024], 0.25f, 1e-6f);
}

// A device thread mixing while the game starts and stops sounds: run under the sanitizers.
TEST_F(AudioTest, MixerCanBeCalledFromAnotherThread) {
  source.setClip(synth::toClip("hum", synth::tone(220, 0.2f)));
  std::atomic<bool> done{false};
  audio.attachDevice();
  std::thread device([&] {
    std::vector<float> out(kStereo * 256);
    while (!done) audio.mix(out.data(), 256, 48000);
  });
  for (int i = 0; i < 200; ++i) {
    if (i % 3 == 0) source.play();
    if (i % 5 == 0) source.playOneShot(source.clip(), 0.5f);
    if (i % 7 == 0) source.stop();
    source.setVolume(static_cast<float>(i % 10) / 10);
    run(1);
  }
  done = true;
  device.join();
  audio.detachDevice();
  source.stop();
  EXPECT_EQ(audio.mixer().voiceCount(), 0u);
}

// A clip given as a recipe: its length is known at once, its samples only once a device plays
// it, and then on the game's thread when a voice starts rather than in the device's callback.
TEST_F(AudioTest, RecipeClipsAreSynthesizedWhenADevicePlaysThem) {
  std::atomic<int> made{0};
  const auto recipe = [&] {
    ++made;
    return std::vector<float>(4410, 0.25f);
  };
  const auto beforeDevice = std::make_shared<AudioClip>("early", 4410, recipe);
  const auto withDevice = std::make_shared<AudioClip>("late", 4410, recipe);
  EXPECT_EQ(withDevice->frames(), 4410u);
  EXPECT_NEAR(withDevice->length(), 0.1, 1e-12);

  source.setClip(beforeDevice);
  source.play();
  run(1);  // no device: the frame clock moves it on without reading a sample
  EXPECT_EQ(made.load(), 0);
  audio.attachDevice();  // a sounding voice is made ready before the callback starts
  EXPECT_TRUE(beforeDevice->synthesized());
  source.playOneShot(withDevice);
  EXPECT_TRUE(withDevice->synthesized());
  EXPECT_EQ(made.load(), 2);
  EXPECT_NEAR(mixedLevel(), 0.5f, 1e-6f);
  audio.detachDevice();
}

TEST_F(AudioTest, ARecipeOfAnotherLengthIsWarnedAboutAndFittedToTheLengthPromised) {
  const struct {
    std::size_t promised;
    std::size_t made;
    bool warned;
  } cases[] = {{100, 100, false}, {100, 60, true}, {100, 140, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.made);
    clearLog();
    const AudioClip clip("odd", c.promised, [&] { return std::vector<float>(c.made, 1.0f); });
    EXPECT_EQ(clip.samples().size(), c.promised);
    EXPECT_EQ(clip.sample(c.promised - 1, 0), c.made >= c.promised ? 1.0f : 0.0f);
    EXPECT_EQ(logContains("'odd': synthesized"), c.warned);
  }
}

}  // namespace
}  // namespace eng::test
