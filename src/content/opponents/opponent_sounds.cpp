/*
 * Synthesizes the sounds of shots and impacts from noise, thumps and sweeps, mixing the layers
 * into one signal and normalizing the sum last. Each accessor passes a builder to sharedClip and
 * returns the shared clip by reference. The cannon and the shell burst go through
 * toClipWhenPlayed, which takes a frame count now and a function that renders later, so the count
 * has to match what that function produces.
 */
#include "content/opponents/opponent_sounds.h"

#include <algorithm>

#include "content/sounds/shared_clip.h"
#include "engine/audio/synth.h"

namespace content::sounds {

namespace synth = eng::synth;

namespace {

// The knock under a crack ends before its noise.
constexpr float kKnockShare = 0.8f;

// Length of a crack() before it is rendered: the longer of its two layers, which both start at 0.
// For 0.5 s the knock lasts 0.4 s, so the noise decides.
std::size_t crackFrames(float seconds) {
  return std::max(synth::framesFor(seconds), synth::framesFor(seconds * kKnockShare));
}

// A sharp crack: bright noise that dies in a few hundredths of a second, over a small knock.
synth::Signal crack(float seconds, float cutoffHz, float knockHz, std::uint32_t seed) {
  synth::Signal shot = synth::noise(seconds, 1, seed);
  synth::lowPass(shot, cutoffHz);
  synth::shape(shot, {0.001f, seconds * 0.9f});
  synth::mixInto(shot, synth::thump(knockHz, seconds * kKnockShare), 0, 0.6f);
  return shot;
}

}  // namespace

const eng::AudioClipPtr& rifleShot() {
  return sharedClip([] {
    synth::Signal shot = crack(0.12f, 5000, 180, 41);
    synth::Signal tail = synth::noise(0.3f, 0.25f, 43);
    synth::lowPass(tail, 900);
    synth::shape(tail, {0.01f, 0.28f});
    synth::mixInto(shot, tail, 0.04f);
    synth::normalize(shot, 0.8f);
    return synth::toClip("RifleShot", shot);
  });
}

const eng::AudioClipPtr& cannonShot() {
  return sharedClip([] {
    constexpr float kCrack = 0.5f;
    constexpr float kRumble = 0.7f;
    // The 0.7 s rumble outlasts the 0.5 s crack, so it sets the clip's length.
    const std::size_t frames = std::max(crackFrames(kCrack), synth::framesFor(kRumble));
    return synth::toClipWhenPlayed("CannonShot", frames, [] {
      synth::Signal boom = crack(kCrack, 1200, 50, 51);
      synth::mixInto(boom, synth::thump(34, kRumble), 0, 0.9f);
      synth::normalize(boom, 0.9f);
      return boom;
    });
  });
}

const eng::AudioClipPtr& gunBurst() {
  return sharedClip([] {
    synth::Signal burst;
    // Shots start at 0, 0.09, 0.18 and 0.27 s and last 0.07 s, leaving short gaps; a seed of its
    // own gives each different noise.
    for (int i = 0; i < 4; ++i) {
      synth::mixInto(burst, crack(0.07f, 4000, 150, 61 + static_cast<std::uint32_t>(i)),
                     0.09f * static_cast<float>(i));
    }
    synth::normalize(burst, 0.8f);
    return synth::toClip("GunBurst", burst);
  });
}

const eng::AudioClipPtr& fireballVolley() {
  return sharedClip([] {
    synth::Signal whoosh = synth::noise(0.5f, 1, 71);
    synth::lowPass(whoosh, 1500);
    synth::shape(whoosh, {0.05f, 0.45f});
    synth::Signal roar = synth::sweep(220, 90, 0.45f, synth::Wave::Saw, 0.5f);
    synth::lowPass(roar, 700);
    synth::shape(roar, {0.02f, 0.43f});
    synth::mixInto(whoosh, roar, 0, 0.8f);
    synth::normalize(whoosh, 0.85f);
    return synth::toClip("FireballVolley", whoosh);
  });
}

const eng::AudioClipPtr& shellBurst() {
  return sharedClip([] {
    constexpr float kCrack = 0.4f;
    return synth::toClipWhenPlayed("ShellBurst", crackFrames(kCrack), [] {
      synth::Signal bang = crack(kCrack, 1800, 60, 81);
      synth::normalize(bang, 0.75f);
      return bang;
    });
  });
}

}  // namespace content::sounds
