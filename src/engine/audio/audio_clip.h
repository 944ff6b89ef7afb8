#pragma once
// A sound: float PCM samples, mono or interleaved stereo, at a sample rate. Content synthesizes
// clips (see synth.h) and shares them between sources; a clip never changes once made, so the
// mixer thread may read it while the game runs.

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  static constexpr int kDefaultRate = 44100;

  // `samples` is interleaved when `channels` is 2.
  AudioClip(std::string name, std::vector<float> samples, int channels = 1,
            int sampleRate = kDefaultRate);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  // Sample frames (one value per channel each).
  std::size_t frames() const { return samples_.size() / channels_; }
  double length() const { return static_cast<double>(frames()) / sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }
  // Channel 0 or 1 of a frame; a mono clip answers both from its one channel.
  float sample(std::size_t frame, int channel) const {
    return samples_[frame * channels_ + (channels_ == 2 ? channel : 0)];
  }

 private:
  std::string name_;
  std::vector<float> samples_;
  int channels_;
  int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
