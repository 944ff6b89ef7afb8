/*
 * Builds sound clips from oscillators and noise. Each public function looks in its own static
 * cache and, on the first request for a sound, hands synth::toClipWhenPlayed a name, a frame count
 * and a function that renders the samples. The count is given before the samples are rendered, so
 * it has to agree with the length that function returns. Animal calls and screams start from one
 * gliding voice, engine hums from steady tones, and noise roughens some of them.
 */
#include "content/life/life_sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>

#include "engine/audio/synth.h"

namespace content::life_sounds {

namespace synth = eng::synth;

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

std::size_t voiceFrames(float seconds) {
  return static_cast<std::size_t>(seconds * synth::kRate);
}

// A voiced call: a pitch glide with vibrato, a harmonic-rich wave, a soft envelope.
synth::Signal voice(float fromHz, float toHz, float seconds, synth::Wave wave, float vibratoHz,
                    float vibratoDepth, float cutoffHz) {
  synth::Signal out(voiceFrames(seconds));
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / synth::kRate;
    // The glide is exponential, so the pitch falls by equal ratios in equal times: from 180 to 120
    // Hz it passes about 147 Hz halfway, not 150. Both frequencies must be above zero.
    const float glide = fromHz * std::pow(toHz / fromHz, t / seconds);
    const float hz = glide * (1 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t));
    // Phase is summed step by step because the pitch keeps changing; computing it as hz * t would
    // make the wave jump. Wrapping it keeps it in 0..1, the range the wave formulas below expect.
    phase += hz / synth::kRate;
    phase -= std::floor(phase);
    float v = 0;
    switch (wave) {
      case synth::Wave::Square:
        v = phase < 0.5f ? 1.0f : -1.0f;
        break;
      case synth::Wave::Saw:
        v = 2 * phase - 1;
        break;
      case synth::Wave::Triangle:
        v = 4 * std::abs(phase - 0.5f) - 1;
        break;
      default:
        v = std::sin(kTwoPi * phase);
        break;
    }
    out[i] = v;
  }
  synth::lowPass(out, cutoffHz);
  // The two envelope times add up to the whole length, so the shape scales with any duration.
  synth::shape(out, {seconds * 0.15f, seconds * 0.85f});
  return out;
}

// A saw that sinks to 80% of its pitch with a fast, deep vibrato, under low-passed noise of the
// same length. The seed is passed on to the noise, and each growling kind has its own.
synth::Signal growl(float seconds, float hz, std::uint32_t seed) {
  synth::Signal out = voice(hz, hz * 0.8f, seconds, synth::Wave::Saw, 18, 0.15f, 500);
  synth::Signal rasp = synth::noise(seconds, 0.5f, seed);
  synth::lowPass(rasp, 600);
  synth::shape(rasp, {seconds * 0.2f, seconds * 0.8f});
  synth::mixInto(out, rasp);
  return out;
}

synth::Signal callOf(AnimalKind kind) {
  switch (kind) {
    case AnimalKind::Stag:  // a long low bellow
      return voice(180, 120, 1.4f, synth::Wave::Saw, 6, 0.03f, 900);
    case AnimalKind::Zebra: {  // barking yelps
      synth::Signal s;
      // The yelps start at 0, 0.28 and 0.56 s and last 0.22 s each, which leaves 0.06 s of silence
      // between them.
      for (int i = 0; i < 3; ++i)
        synth::mixInto(s, voice(700, 420, 0.22f, synth::Wave::Square, 30, 0.05f, 2200),
                       0.28f * static_cast<float>(i));
      return s;
    }
    case AnimalKind::Sheep:  // baa: a bleating tremolo
      return voice(330, 300, 0.9f, synth::Wave::Saw, 9, 0.06f, 1600);
    case AnimalKind::Cow:  // moo
      return voice(140, 105, 1.6f, synth::Wave::Saw, 4, 0.02f, 700);
    case AnimalKind::Bear:
      return growl(1.2f, 90, 41);
    case AnimalKind::Apatosaurus:  // a deep hoot
      return voice(70, 55, 2.0f, synth::Wave::Sine, 3, 0.02f, 300);
    case AnimalKind::Parasaurolophus:  // the crest's trumpet
      return voice(210, 190, 1.5f, synth::Wave::Square, 5, 0.01f, 800);
    case AnimalKind::Stegosaurus:
      return growl(0.9f, 110, 43);
    case AnimalKind::Ankylosaurus:
      return growl(1.0f, 75, 47);
  }
  // Reached by a kind that has no case above.
  return synth::silence(0.1f);
}

}  // namespace

// The returned reference stays valid as the cache grows, because a std::map does not move its
// entries on insertion.
const eng::AudioClipPtr& animalCall(AnimalKind kind, int variant) {
  static std::map<std::pair<AnimalKind, int>, eng::AudioClipPtr> made;
  // Wraps any variant into 0..2, negatives too: -1 % 3 is -1, and adding 3 gives 2. The pauses are
  // then 4, 6.5 and 9 s.
  const int v = ((variant % 3) + 3) % 3;
  auto found = made.find({kind, v});
  if (found != made.end()) return found->second;
  // Every call ends inside the pause, so the loop is as long as the pause.
  const float pause = 4.0f + 2.5f * static_cast<float>(v);
  const std::string name =
      "Call" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(v);
  auto clip = synth::toClipWhenPlayed(name, synth::framesFor(pause), [kind, v, pause] {
    synth::Signal call = callOf(kind);
    synth::normalize(call, 0.7f);
    synth::Signal loop = synth::silence(pause);
    // The call starts after 0.5, 1.2 or 1.9 s, so variants started together are still out of step.
    // The longest call, 2 s, ends at 2.5 s in the shortest loop of 4 s.
    synth::mixInto(loop, call, 0.5f + 0.7f * static_cast<float>(v));
    return loop;
  });
  return made.emplace(std::make_pair(kind, v), std::move(clip)).first->second;
}

const eng::AudioClipPtr& scream(int variant) {
  static std::array<eng::AudioClipPtr, 4> made;
  const auto v = static_cast<std::size_t>(((variant % 4) + 4) % 4);
  if (!made[v]) {
    constexpr float kBreath = 0.7f;
    const float seconds = 0.7f + 0.1f * static_cast<float>(v);
    // The breath lasts 0.7 s and the voice 0.7 to 1.0 s, so the clip is sized for the longer of
    // the two.
    const std::size_t frames = std::max(voiceFrames(seconds), synth::framesFor(kBreath));
    made[v] = synth::toClipWhenPlayed("Scream" + std::to_string(v), frames, [v, seconds] {
      // Higher variants are both longer and higher: 700, 880, 1060 and 1240 Hz, each rising by
      // 35%.
      const float pitch = 700 + 180 * static_cast<float>(v);
      synth::Signal s = voice(pitch, pitch * 1.35f, seconds, synth::Wave::Saw, 7, 0.05f, 3000);
      synth::Signal breath = synth::noise(kBreath, 0.25f, 60 + static_cast<std::uint32_t>(v));
      synth::lowPass(breath, 2500);
      synth::shape(breath, {0.05f, 0.6f});
      synth::mixInto(s, breath);
      synth::normalize(s, 0.8f);
      return s;
    });
  }
  return made[v];
}

const eng::AudioClipPtr& engineHum(Engine engine) {
  static std::array<eng::AudioClipPtr, 4> made;
  // The enum value indexes the cache, the names and the tables below, so their order must match
  // Engine, and a new engine needs an entry in each.
  const auto e = static_cast<std::size_t>(engine);
  if (made[e]) return made[e];
  // Whole cycles of the firing frequency in one second, so the loop has no seam.
  constexpr float kSeconds = 1.0f;
  const char* names[] = {"CarEngine", "BusEngine", "TruckEngine", "BoatEngine"};
  made[e] = synth::toClipWhenPlayed(names[e], synth::framesFor(kSeconds), [engine, e] {
    // Keep these whole numbers: 38 Hz fits 38 cycles into the one-second loop, while 38.5 would
    // end on half a cycle and click.
    const float firing[] = {38, 26, 22, 30};
    const float cutoff[] = {420, 300, 260, 350};
    synth::Signal hum = synth::tone(firing[e], kSeconds, synth::Wave::Saw, 0.8f);
    synth::mixInto(hum, synth::tone(firing[e] * 2, kSeconds, synth::Wave::Square, 0.3f));
    synth::Signal rumble = synth::noise(kSeconds, 0.25f, 80 + static_cast<std::uint32_t>(e));
    synth::mixInto(hum, rumble);
    synth::lowPass(hum, cutoff[e]);
    if (engine == Engine::Boat) {  // a slow chug over the water
      // Four swells per second, again whole cycles, move the gain between 0.4 and 1.0.
      for (std::size_t i = 0; i < hum.size(); ++i)
        hum[i] *= 0.7f + 0.3f * std::sin(kTwoPi * 4.0f * static_cast<float>(i) / synth::kRate);
    }
    synth::normalize(hum, 0.6f);
    return hum;
  });
  return made[e];
}

}  // namespace content::life_sounds
