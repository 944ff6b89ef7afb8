/*
 * Synthesizes three looping clips on first use, keeps each in a static, and places sources that
 * play them. Wind and birdsong have one source each with a fixed volume, while the water has
 * several spots along the lake and stream whose sources start silent and carry a NearbySound. Each
 * clip is shaped first, then normalized, then converted, so the final level applies to the
 * finished signal.
 */
#include "content/forest/forest_sounds.h"

#include <cmath>

#include "ambient/nearby_sound.h"
#include "content/forest/forest_plan.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"

namespace content {

namespace synth = eng::synth;
namespace plan = forest_plan;

namespace {

// The swell and pulse rates and the phrase times below are chosen against this length. The last
// chirp ends at 9.6 + 3 * 0.11 + 0.07 = 10.0 seconds, so a shorter loop could cut into the song.
constexpr float kLoopSeconds = 12;

// Filtered noise that swells and settles twice a loop; both ends meet at the same level.
const eng::AudioClipPtr& wind() {
  static const eng::AudioClipPtr clip = [] {
    synth::Signal air = synth::noise(kLoopSeconds, 1, 101);
    synth::lowPass(air, 420);
    for (std::size_t i = 0; i < air.size(); ++i) {
      const float t = static_cast<float>(i) / synth::kRate;
      // The phase shift starts the sine at -1, so the gain begins at 0.10, reaches 1.0 at 3
      // seconds and is back at 0.10 at 6. After 12 seconds it is at its quietest again, which
      // softens the seam where the noise restarts.
      air[i] *= 0.55f + 0.45f * std::sin(t / kLoopSeconds * 4 * 3.14159265f - 1.5707963f);
    }
    synth::normalize(air, 0.35f);
    return synth::toClip("ForestWind", air);
  }();
  return clip;
}

// Short rising and falling chirps, in a few phrases over the loop.
const eng::AudioClipPtr& birds() {
  static const eng::AudioClipPtr clip = [] {
    synth::Signal song = synth::silence(kLoopSeconds);
    const struct {
      float at;
      float from;
      float to;
      int notes;
    } phrases[] = {{0.6f, 3200, 4100, 4},
                   {2.9f, 2500, 1900, 3},
                   {5.2f, 3600, 4400, 5},
                   {7.8f, 2800, 3500, 2},
                   {9.6f, 4200, 3000, 4}};
    for (const auto& phrase : phrases) {
      for (int n = 0; n < phrase.notes; ++n) {
        synth::Signal chirp = synth::sweep(phrase.from, phrase.to, 0.07f, synth::Wave::Sine, 0.5f);
        synth::shape(chirp, {0.01f, 0.06f});
        // Notes start 0.11 seconds apart and last 0.07, leaving 0.04 of silence between them. The
        // first phrase sounds at 0.6, 0.71, 0.82 and 0.93.
        synth::mixInto(song, chirp, phrase.at + 0.11f * static_cast<float>(n));
      }
    }
    synth::normalize(song, 0.25f);
    return synth::toClip("ForestBirds", song);
  }();
  return clip;
}

// Water: bright noise, gently pulsing.
const eng::AudioClipPtr& water() {
  static const eng::AudioClipPtr clip = [] {
    synth::Signal flow = synth::noise(kLoopSeconds, 1, 202);
    synth::lowPass(flow, 1500);
    for (std::size_t i = 0; i < flow.size(); ++i) {
      const float t = static_cast<float>(i) / synth::kRate;
      // The gain moves between 0.4 and 1.0 at 0.75 pulses a second. That is nine whole pulses in
      // 12 seconds, so it meets itself at the loop's end; a length that gives a fraction of a
      // pulse would break this.
      flow[i] *= 0.7f + 0.3f * std::sin(t * 2 * 3.14159265f * 0.75f);
    }
    synth::normalize(flow, 0.4f);
    return synth::toClip("ForestWater", flow);
  }();
  return clip;
}

// Adds a new source on each call, while the clip pointer is shared, so several spots can play the
// same samples.
eng::AudioSource& loop(eng::GameObject& object, const eng::AudioClipPtr& clip, float volume) {
  auto& source = object.addComponent<eng::AudioSource>(clip);
  source.setLoop(true);
  source.setVolume(volume);
  source.setPlayOnAwake(true);
  return source;
}

}  // namespace

void buildForestSounds(eng::World& world) {
  eng::GameObject& root = eng::createObject(world, "ForestSounds");
  loop(eng::createObject(world, "Wind", &root.transform()), wind(), 0.5f);
  loop(eng::createObject(world, "Birds", &root.transform()), birds(), 0.6f);
  const std::vector<eng::vec2>& stream = plan::streamPath();
  std::vector<eng::vec2> springs{plan::lake().centre};
  // Starts at 1 because the stream's first point is the lake's centre, which is already in the
  // list. Taking every second point of the seven adds points 1, 3 and 5, for four spots in all.
  for (std::size_t i = 1; i < stream.size(); i += 2) springs.push_back(stream[i]);
  for (const eng::vec2 at : springs) {
    eng::GameObject& spot = eng::createObject(world, "WaterSound", &root.transform());
    // The plan's second coordinate is the world's z; the height is the water's surface, not the
    // bed.
    spot.transform().setPosition({at.x, plan::kWaterLevel, at.y});
    // The source itself starts at volume 0 and the intended 0.6 goes to NearbySound instead.
    // Nothing else here raises the volume, so without that component the water would stay silent.
    loop(spot, water(), 0);
    auto& fade = spot.addComponent<NearbySound>();
    fade.volume = 0.6f;
    fade.range = 110;
  }
}

}  // namespace content
