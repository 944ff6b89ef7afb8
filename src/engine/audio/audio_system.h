#pragma once
// The world's sound: every voice of every source, the master volume, and who moves the voices
// on. Without a device (headless runs and tests) the frame clock does, in unscaled time: sound
// goes on at time scale 0 and stops only when the game pauses it. With a device attached, the
// device's callback moves them by calling mix(). Either way, finished voices are retired at
// the frame's audio step, so a source reads as playing for exactly its clip's length of frame
// time. Precisely: a voice started before frame N's audio step (between frames, or by a hook,
// call, routine or system step of frame N that runs before it) has played one frame after N;
// a 0.5 s clip at 60 fps still plays after frame N + 28 and has stopped after frame N + 29, the
// 30th frame it sounded in. One started by an after-frame hook counts from the next frame.

#include <atomic>

#include "engine/audio/audio_mixer.h"
#include "engine/core/system.h"

namespace eng {

class AudioSystem final : public System {
 public:
  static AudioSystem& of(World& world);

  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }

  // 0..1, applied to everything mixed.
  float masterVolume() const { return master_; }
  void setMasterVolume(float volume);
  // Holds every voice (the game's pause menu may want it); time scale alone never does.
  void setPaused(bool paused) { mixer_.setAllPaused(paused); }
  bool paused() const { return mixer_.allPaused(); }

  // The device backend attaches before its callback starts and detaches after it has stopped
  // (and before the world goes).
  void attachDevice() {
    mixer_.setSynthesizeOnStart(true);
    deviceAttached_ = true;
  }
  void detachDevice() {
    deviceAttached_ = false;
    mixer_.setSynthesizeOnStart(false);
  }
  bool deviceAttached() const { return deviceAttached_; }
  // The device callback's entry: thread-safe; see AudioMixer::mix.
  void mix(float* stereoOut, int frames, int sampleRate) {
    mixer_.mix(stereoOut, frames, sampleRate, master_);
  }

  void afterRoutines(World& world) override;
  // After everything else in the step, so sounds started there count from this frame.
  int order() const override { return 90; }

 private:
  AudioMixer mixer_;
  std::atomic<float> master_{1};
  std::atomic<bool> deviceAttached_{false};
};

// The listener's global volume, for game code: the master volume of the current world.
struct AudioListener {
  static float volume();
  static void setVolume(float volume);
};

}  // namespace eng
