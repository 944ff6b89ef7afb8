#pragma once
// A sound: float PCM samples, mono or interleaved stereo, at a sample rate. Content synthesizes
// clips (see synth.h) and shares them between sources; a clip never changes once made, so the
// mixer thread may read it while the game runs. A clip may be given as its length and the
// recipe for its samples: they are synthesized when a device first plays it, so a run without
// sound only pays for what it reads, the length.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lazy_value.h"

namespace eng {

class AudioClip {
 public:
  static constexpr int kDefaultRate = 44100;

  using Samples = std::vector<float>;

  // `samples` is interleaved when `channels` is 2.
  AudioClip(std::string name, Samples samples, int channels = 1, int sampleRate = kDefaultRate);
  // `synthesize` must give `frames` frames, the same whenever it runs; a recipe that gives
  // another count is warned about and cut or padded with silence to the length promised.
  AudioClip(std::string name, std::size_t frames, std::function<Samples()> synthesize,
            int channels = 1, int sampleRate = kDefaultRate);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  // Sample frames (one value per channel each).
  std::size_t frames() const { return frames_; }
  double length() const { return static_cast<double>(frames()) / sampleRate_; }
  // Synthesized here on the first call for a clip given as a recipe.
  const Samples& samples() const { return samples_.get(); }
  bool synthesized() const { return samples_.ready(); }
  // Channel 0 or 1 of a frame; a mono clip answers both from its one channel.
  float sample(std::size_t frame, int channel) const {
    return samples()[frame * channels_ + (channels_ == 2 ? channel : 0)];
  }

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::size_t frames_;
  LazyValue<Samples> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
