/*
 * Generates one-channel signals at kRate, shapes and combines them, and wraps them as clips.
 * Tones, sweeps and thumps share one oscillator, and noise has its own seeded generator. Lengths,
 * envelope times and mixing offsets all go through framesFor(), so equal times give equal counts.
 * Nothing is kept between calls: the same arguments give the same signal, as a clip's recipe
 * requires.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::synth {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// One period's value at phase 0..1.
float waveAt(Wave wave, float phase) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Triangle:
      // Rises from -1 at phase 0 to 1 at 0.5 and falls back, crossing 0 at 0.25 and 0.75.
      return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw:
      return 2 * phase - 1;
  }
  return 0;
}

// Runs an oscillator whose pitch follows `hzAt(t)`, t going 0..1 over the signal.
template <class Pitch>
Signal oscillate(float seconds, Wave wave, float amplitude, Pitch hzAt) {
  Signal out(framesFor(seconds));
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = amplitude * waveAt(wave, phase);
    // Adding up the phase step by step keeps the wave unbroken while the pitch changes. Dropping
    // the whole part keeps it in the range waveAt() expects: 0.9 plus 0.25 becomes 0.15.
    phase += hzAt(static_cast<float>(i) / static_cast<float>(out.size())) / kRate;
    phase -= std::floor(phase);
  }
  return out;
}

}  // namespace

std::size_t framesFor(float seconds) {
  // Zero or negative time gives an empty signal, and the loops that divide by its size then do not
  // run.
  return seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * kRate)) : 0;
}

Signal silence(float seconds) {
  return Signal(framesFor(seconds), 0.0f);
}

Signal tone(float hz, float seconds, Wave wave, float amplitude) {
  return oscillate(seconds, wave, amplitude, [hz](float) { return hz; });
}

Signal sweep(float fromHz, float toHz, float seconds, Wave wave, float amplitude) {
  // Equal times cover equal ratios: a sweep from 100 to 400 Hz passes 200 Hz halfway. Both
  // frequencies should be above 0.
  const float ratio = toHz / fromHz;
  return oscillate(seconds, wave, amplitude, [=](float t) { return fromHz * std::pow(ratio, t); });
}

Signal noise(float seconds, float amplitude, std::uint32_t seed) {
  Signal out(framesFor(seconds));
  // Xorshift can't leave a state of 0, so seed 0 is replaced and sounds the same as seed 1.
  std::uint32_t state = seed ? seed : 1;
  for (float& s : out) {
    // xorshift32: plenty for hiss, and independent of the game's generator.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    s = amplitude * (static_cast<float>(state) / 2147483648.0f - 1.0f);
  }
  return out;
}

// The pitch starts at twice `hz` and drops quickly towards it: for 50 Hz it begins at 100 and is
// close to 50 by the middle.
Signal thump(float hz, float seconds, float amplitude) {
  Signal out = oscillate(seconds, Wave::Sine, amplitude,
                         [hz](float t) { return hz * (1 + std::exp(-12 * t)); });
  // Dies away to about 1% over its length.
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] *= std::exp(-4.6f * static_cast<float>(i) / static_cast<float>(out.size()));
  }
  shape(out, {0.002f, seconds});
  return out;
}

Signal note(float hz, float seconds, Wave wave, float amplitude) {
  Signal out = tone(hz, seconds, wave, amplitude);
  // Rise and fall together fill the length, so the note fades to nearly nothing at its end instead
  // of clicking.
  shape(out, {0.005f, seconds - 0.005f});
  return out;
}

void shape(Signal& signal, Envelope envelope) {
  const auto attack = static_cast<float>(framesFor(envelope.attack));
  const auto decay = static_cast<float>(framesFor(envelope.decay));
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const auto at = static_cast<float>(i);
    float level;
    // With a rise of 100 samples and a fall of 200, sample 50 and sample 200 are both at 0.5, and
    // 300 is silent. A zero rise or fall skips its branch, and so its division.
    if (at < attack) {
      level = at / attack;
    } else if (at - attack < decay) {
      level = 1 - (at - attack) / decay;
    } else {
      level = 0;
    }
    signal[i] *= level;
  }
}

void lowPass(Signal& signal, float cutoffHz) {
  const float rc = 1 / (kTwoPi * cutoffHz);
  // The share of the gap to the input closed at each sample, between 0 and 1 for a positive
  // cutoff; a higher cutoff follows faster and dulls less.
  const float alpha = (1.0f / kRate) / (rc + 1.0f / kRate);
  float previous = 0;
  for (float& s : signal) {
    previous += alpha * (s - previous);
    s = previous;
  }
}

void mixInto(Signal& into, const Signal& part, float atSeconds, float gain) {
  const std::size_t start = framesFor(atSeconds);
  // Grows but does not shrink: 50 samples placed at 80 in a signal of 100 make it 130 long.
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

void normalize(Signal& signal, float peak) {
  float loudest = 0;
  for (float s : signal) loudest = std::max(loudest, std::abs(s));
  // A silent or empty signal has nothing to scale and would divide by 0.
  if (loudest == 0) return;
  for (float& s : signal) s *= peak / loudest;
}

AudioClipPtr toClip(std::string name, Signal signal) {
  return std::make_shared<AudioClip>(std::move(name), std::move(signal), 1, kRate);
}

AudioClipPtr toClipWhenPlayed(std::string name, std::size_t frames,
                              std::function<Signal()> recipe) {
  // The signal is mono, so the recipe should give one value for each of `frames`.
  return std::make_shared<AudioClip>(std::move(name), frames, std::move(recipe), 1, kRate);
}

}  // namespace eng::synth
