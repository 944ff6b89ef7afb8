#pragma once
// The sound card: SDL opens a 32-bit float stereo stream and pulls samples from a mixer callback
// on its own audio thread. The callback fills `frames` interleaved left/right pairs; it must not
// block and must not touch scene objects (hand it data through the audio module's own queue).

#include <functional>
#include <memory>
#include <string>

namespace eng {

using AudioFill = std::function<void(float* stereo, int frames)>;

struct AudioConfig {
  int sampleRate = 48000;
  int bufferFrames = 1024;  // latency against the risk of underruns
};

class AudioDevice {
 public:
  // Null, with the reason logged, when no audio device can be opened (the game then runs
  // silent). SDL_AUDIODRIVER=dummy gives a device that plays into nothing.
  static std::unique_ptr<AudioDevice> open(const AudioConfig& config, AudioFill mixer,
                                           std::string* error = nullptr);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  int sampleRate() const { return sampleRate_; }
  void pause(bool paused);

 private:
  AudioDevice() = default;
  static void callback(void* self, unsigned char* stream, int bytes);

  unsigned int device_ = 0;
  int sampleRate_ = 0;
  AudioFill mixer_;
};

}  // namespace eng
