/*
 * Makes clips from ready samples or from a recipe that runs on demand. Both constructors first
 * settle on a supported channel count and rate, size everything by those, and then warn using the
 * values the caller asked for.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

namespace eng {
namespace {

// Anything but stereo is read as mono, so 0 or 6 channels both become 1 and the count can be
// divided by.
int supportedChannels(int channels) {
  return channels == 2 ? 2 : 1;
}
int supportedRate(int sampleRate) {
  return sampleRate > 0 ? sampleRate : AudioClip::kDefaultRate;
}

void warnUnsupported(const std::string& name, int channels, int sampleRate) {
  if (channels == supportedChannels(channels) && sampleRate == supportedRate(sampleRate)) return;
  logWarning("audio: [clip] '" + name + "': " + std::to_string(channels) + " channels at " +
             std::to_string(sampleRate) + " Hz is not supported; read as " +
             std::to_string(supportedChannels(channels)) + " at " +
             std::to_string(supportedRate(sampleRate)));
}

// Five stereo values become two whole frames, so the size divides evenly by the channel count.
AudioClip::Samples wholeFrames(AudioClip::Samples samples, int channels) {
  if (channels == 2 && samples.size() % 2) samples.pop_back();  // half a frame
  return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, Samples samples, int channels, int sampleRate)
    : name_(std::move(name)),
      channels_(supportedChannels(channels)),
      sampleRate_(supportedRate(sampleRate)),
      frames_(0),
      samples_(wholeFrames(std::move(samples), channels_)) {
  warnUnsupported(name_, channels, sampleRate);
  // The count has to wait for the body: frames_ is declared before samples_, so it is initialized
  // before the trimmed samples exist.
  frames_ = samples_.get().size() / static_cast<std::size_t>(channels_);
}

AudioClip::AudioClip(std::string name, std::size_t frames, std::function<Samples()> synthesize,
                     int channels, int sampleRate)
    : name_(std::move(name)),
      channels_(supportedChannels(channels)),
      sampleRate_(supportedRate(sampleRate)),
      frames_(frames),
      samples_([name = name_, values = frames * static_cast<std::size_t>(channels_),
                synthesize = std::move(synthesize)] {
        Samples made = synthesize();
        if (made.size() != values) {
          logWarning("audio: [clip] '" + name + "': synthesized " + std::to_string(made.size()) +
                     " samples instead of " + std::to_string(values) + "; fitted to the length");
          // Readers index by the promised frame count, known before synthesis, so the size must
          // match it: 100 stereo frames need 200 values.
          made.resize(values, 0.0f);
        }
        return made;
      }) {
  warnUnsupported(name_, channels, sampleRate);
}

}  // namespace eng
