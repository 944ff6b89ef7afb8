/*
 * Builds the level's outcome cues from oscillator notes and shapes, with no sound files. Each
 * accessor keeps its clip in a function-local static, so the first call creates it and later calls
 * return a reference to the same one. A clip is handed its length in frames up front together with
 * a closure that makes the samples, so the two must agree whenever a timing changes. Melodies go
 * through tune, which works out that length from the notes, while timeUp and levelFail state it
 * themselves.
 */
#include "content/level_ui/level_sounds.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/synth.h"

namespace content::sounds {
namespace {

namespace synth = eng::synth;

// Start and duration use the same unit, and start counts from the beginning of the tune, so notes
// may overlap or sound together.
struct Note {
  float hz;
  float at;
  float length;
};

// The notes are copied into the closure because the array behind an initializer_list does not
// outlive the caller's expression.
eng::AudioClipPtr tune(std::string name, std::initializer_list<Note> notes, synth::Wave wave) {
  std::size_t frames = 0;
  // The latest end counts, not the last note in the list.
  for (const Note& n : notes)
    frames = std::max(frames, synth::framesFor(n.at) + synth::framesFor(n.length));
  return synth::toClipWhenPlayed(std::move(name), frames, [score = std::vector<Note>(notes), wave] {
    synth::Signal out;
    for (const Note& n : score) synth::mixInto(out, synth::note(n.hz, n.length, wave), n.at);
    synth::normalize(out, 0.8f);
    return out;
  });
}

}  // namespace

// Buzzes start at 0, 0.3 and 0.6 and last 0.25, leaving gaps of 0.05 and a total of 0.85.
const eng::AudioClipPtr& timeUp() {
  // Three buzzes, the last one at kLastBuzz.
  constexpr float kBuzz = 0.25f;
  constexpr float kLastBuzz = 0.6f;
  static const eng::AudioClipPtr clip =
      synth::toClipWhenPlayed("TimeUp", synth::framesFor(kLastBuzz) + synth::framesFor(kBuzz), [] {
        synth::Signal buzz = synth::tone(220, kBuzz, synth::Wave::Square, 0.5f);
        synth::shape(buzz, {0.005f, 0.24f});
        synth::Signal out;
        for (float at : {0.0f, 0.3f, kLastBuzz}) synth::mixInto(out, buzz, at);
        synth::lowPass(out, 2500);
        synth::normalize(out, 0.7f);
        return out;
      });
  return clip;
}

const eng::AudioClipPtr& levelComplete() {
  static const eng::AudioClipPtr clip =
      tune("LevelComplete", {{523, 0, 0.12f}, {659, 0.1f, 0.12f}, {784, 0.2f, 0.35f}},
           synth::Wave::Triangle);
  return clip;
}

// The last two notes both start at 1.05 and form a closing chord, which ends the tune at 1.65.
const eng::AudioClipPtr& levelCompleteFanfare() {
  static const eng::AudioClipPtr clip = tune("LevelCompleteFanfare",
                                             {{523, 0, 0.15f},
                                              {523, 0.15f, 0.15f},
                                              {523, 0.3f, 0.15f},
                                              {659, 0.45f, 0.3f},
                                              {587, 0.75f, 0.15f},
                                              {659, 0.9f, 0.15f},
                                              {784, 1.05f, 0.6f},
                                              {1047, 1.05f, 0.6f}},
                                             synth::Wave::Square);
  return clip;
}

const eng::AudioClipPtr& levelFail() {
  constexpr float kFall = 0.9f;
  constexpr float kThud = 0.5f;
  static const eng::AudioClipPtr clip = synth::toClipWhenPlayed(
      "LevelFail", std::max(synth::framesFor(kFall), synth::framesFor(kThud)), [] {
        synth::Signal out = synth::sweep(440, 110, kFall, synth::Wave::Saw, 0.6f);
        synth::shape(out, {0.01f, 0.9f});
        synth::lowPass(out, 1800);
        // Mixed in after the low-pass so that the filter dulls only the falling sweep; both start
        // at 0, so the longer one sets the clip's length.
        synth::mixInto(out, synth::thump(60, kThud), 0.0f, 0.7f);
        synth::normalize(out, 0.8f);
        return out;
      });
  return clip;
}

const eng::AudioClipPtr& levelFailPage() {
  static const eng::AudioClipPtr clip =
      tune("LevelFailPage",
           {{392, 0, 0.25f}, {370, 0.25f, 0.25f}, {349, 0.5f, 0.25f}, {330, 0.75f, 0.7f}},
           synth::Wave::Triangle);
  return clip;
}

}  // namespace content::sounds
