/*
 * Opens the default SDL output as float stereo and lets SDL's audio thread pull samples from the
 * mixer. open stores the mixer, opens the device and only then starts playback. SDL keeps a raw
 * pointer to the AudioDevice for its callback, so the object stays on the heap at one address
 * until the destructor closes the stream.
 */
#include "engine/platform/audio_device.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/log.h"

namespace eng {

std::unique_ptr<AudioDevice> AudioDevice::open(const AudioConfig& config, AudioFill mixer,
                                               std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    const std::string why = std::string("audio did not start: ") + SDL_GetError();
    logWarning("platform: [audio] " + why);
    if (error) *error = why;
    return nullptr;
  }
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  // Set before the device opens, so the audio thread finds a mixer from its first call.
  device->mixer_ = std::move(mixer);
  SDL_AudioSpec want{};
  want.freq = config.sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(std::clamp(config.bufferFrames, 64, 8192));
  want.callback = &AudioDevice::callback;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // Only the rate may differ: the mixer always gets float stereo.
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device->device_ == 0) {
    const std::string why = std::string("no audio device: ") + SDL_GetError();
    logWarning("platform: [audio] " + why);
    if (error) *error = why;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  device->sampleRate_ = have.freq;
  // SDL opens devices paused; nothing plays until this call.
  SDL_PauseAudioDevice(device->device_, 0);
  return device;
}

AudioDevice::~AudioDevice() {
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::pause(bool paused) {
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioDevice::callback(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  auto* samples = reinterpret_cast<float*>(stream);
  // A stereo frame takes 8 bytes, so 8192 bytes are 1024 frames.
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  // The buffer starts silent, so a missing mixer, or one that writes nothing, gives no noise.
  std::fill(samples, samples + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  if (device->mixer_) device->mixer_(samples, frames);
}

}  // namespace eng
