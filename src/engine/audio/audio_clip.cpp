/*
 * Builds a clip from raw samples, replacing an unsupported format with one that can be read
 * instead of refusing it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels == 2 ? 2 : 1),
      sampleRate_(sampleRate > 0 ? sampleRate : kDefaultRate) {
  // The members already hold the corrected values, so 6 channels at 0 Hz differ here and are read
  // as 1 at 44100.
  if (channels != channels_ || sampleRate != sampleRate_) {
    logWarning("audio: [clip] '" + name_ + "': " + std::to_string(channels) + " channels at " +
               std::to_string(sampleRate) + " Hz is not supported; read as " +
               std::to_string(channels_) + " at " + std::to_string(sampleRate_));
  }
  if (channels_ == 2 && samples_.size() % 2) samples_.pop_back();  // half a frame
}

}  // namespace eng
