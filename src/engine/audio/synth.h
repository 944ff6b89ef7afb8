#pragma once
// A few building blocks for the game's synthesized sounds: tones and sweeps, noise, a thump,
// an envelope, a low-pass filter and mixing, all mono at 44.1 kHz. For example:
//   footstep:  thump(55, 0.25f), low-passed at 300 Hz
//   crash:     noise(0.6f) shaped {0.002f, 0.5f}, mixed with thump(80, 0.3f)
//   explosion: noise(1.2f) low-passed at 800 Hz, shaped {0.005f, 1.1f}, plus thump(40, 0.8f)
//   jingle:    note(523, 0.15f) at 0, note(659, 0.15f) at 0.15, note(784, 0.3f) at 0.3
// Everything is deterministic: noise takes its own seed and leaves the game's random alone.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng::synth {

inline constexpr int kRate = AudioClip::kDefaultRate;

using Signal = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw };

// Linear rise over `attack`, then a linear fall to 0 over `decay`; silence after that.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.2f;
};

// The frames of `seconds` of sound: the length of every signal below made that long, and where
// mixInto puts a part at `seconds`.
std::size_t framesFor(float seconds);

Signal silence(float seconds);
Signal tone(float hz, float seconds, Wave wave = Wave::Sine, float amplitude = 1);
// Glides from one pitch to the other (evenly in pitch, not in hertz).
Signal sweep(float fromHz, float toHz, float seconds, Wave wave = Wave::Sine, float amplitude = 1);
Signal noise(float seconds, float amplitude = 1, std::uint32_t seed = 1);
// A low hit: a sine that drops from twice `hz` to `hz` and dies away fast.
Signal thump(float hz, float seconds, float amplitude = 1);
// A plucked tone for jingles and clicks.
Signal note(float hz, float seconds, Wave wave = Wave::Triangle, float amplitude = 0.5f);

void shape(Signal& signal, Envelope envelope);
// One-pole low-pass: keeps the rumble, takes the hiss away.
void lowPass(Signal& signal, float cutoffHz);
// Adds `part` into `into` from `atSeconds` on, growing `into` when needed.
void mixInto(Signal& into, const Signal& part, float atSeconds = 0, float gain = 1);
// Scales so the loudest sample reaches `peak` (a silent signal stays silent).
void normalize(Signal& signal, float peak = 0.9f);

AudioClipPtr toClip(std::string name, Signal signal);
// A clip of `frames` frames that `recipe` synthesizes when a device first plays it (see
// AudioClip): for the many voices a run without sound never hears.
AudioClipPtr toClipWhenPlayed(std::string name, std::size_t frames, std::function<Signal()> recipe);

}  // namespace eng::synth
