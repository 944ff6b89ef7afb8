/*
 * Synthesizes the menu's two clips from plain waveforms. The music is mixed in layers, bass then
 * arpeggio, into one buffer of silence, and both layers share the beat and bar constants. Each
 * clip is built on the first call and kept in a static, so later calls return the same one.
 */
#include "content/menu/menu_sounds.h"

#include <cmath>

#include "engine/audio/synth.h"

namespace content::sounds {
namespace synth = eng::synth;

namespace {

constexpr float kBeat = 0.5f;  // 120 beats a minute
constexpr int kBars = 4;
constexpr float kLoopSeconds = kBars * 4 * kBeat;

// Twelve semitones double the pitch: 0 gives 440 Hz, and -21 gives about 130.8 Hz.
float hz(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// A stomping bass on every beat, following a I-vi-IV-V walk in C.
void addBass(synth::Signal& music) {
  const int roots[kBars] = {-21, -24, -28, -26};  // C3, A2, F2, G2
  for (int bar = 0; bar < kBars; ++bar) {
    for (int beat = 0; beat < 4; ++beat) {
      const float at = static_cast<float>(bar * 4 + beat) * kBeat;
      // The third beat jumps an octave: C3 becomes C4 in the first bar.
      const int note = roots[bar] + (beat == 2 ? 12 : 0);
      synth::mixInto(music, synth::note(hz(note), 0.42f, synth::Wave::Square, 0.22f), at);
      synth::mixInto(music, synth::thump(50, 0.18f, 0.6f), at);
    }
  }
}

// A bouncy eighth-note arpeggio over the chords.
void addArpeggio(synth::Signal& music) {
  const int chords[kBars][3] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};
  for (int bar = 0; bar < kBars; ++bar) {
    for (int step = 0; step < 8; ++step) {
      const float at = static_cast<float>(bar * 8 + step) * kBeat / 2;
      // Steps cycle through the three chord notes and the last two rise an octave, so bar one
      // plays 3, 7, 10, 3, 7, 10, 15, 19.
      const int note = chords[bar][step % 3] + (step >= 6 ? 12 : 0);
      synth::mixInto(music, synth::note(hz(note), 0.2f, synth::Wave::Triangle, 0.18f), at);
    }
  }
}

}  // namespace

const eng::AudioClipPtr& coinJingle() {
  static const eng::AudioClipPtr clip = [] {
    synth::Signal jingle = synth::note(988, 0.09f, synth::Wave::Square, 0.35f);
    synth::mixInto(jingle, synth::note(1319, 0.30f, synth::Wave::Square, 0.35f), 0.08f);
    synth::mixInto(jingle, synth::note(2637, 0.25f, synth::Wave::Sine, 0.2f), 0.08f);
    synth::normalize(jingle, 0.7f);
    return synth::toClip("CoinJingle", jingle);
  }();
  return clip;
}

const eng::AudioClipPtr& menuMusic() {
  static const eng::AudioClipPtr clip = [] {
    synth::Signal music = synth::silence(kLoopSeconds);
    addBass(music);
    addArpeggio(music);
    music.resize(
        static_cast<std::size_t>(kLoopSeconds * synth::kRate));  // tails would overlap the seam
    // Follows the trim, so the level is set by the samples that are kept.
    synth::normalize(music, 0.6f);
    return synth::toClip("MenuMusic", music);
  }();
  return clip;
}

}  // namespace content::sounds
