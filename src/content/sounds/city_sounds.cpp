/*
 * Synthesizes the sounds of the city, the dinosaur and the interface, and builds objects that can
 * play them. Simple clips are rendered as soon as they are built; the blasts, falling trees, clang
 * and roar hand toClipWhenPlayed a length and a function that renders them later. That length must
 * equal the rendered signal's, so both are worked out from the same durations. Layers are mixed
 * first and normalized afterwards, because their sum can exceed full level.
 */
#include "content/sounds/city_sounds.h"

#include <algorithm>
#include <array>

#include "content/sounds/shared_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"

namespace content::sounds {

namespace synth = eng::synth;

namespace {

// A heavy boom: low rumble under a burst of filtered noise.
synth::Signal boom(float seconds, float rumbleHz, float cutoffHz, std::uint32_t seed) {
  synth::Signal burst = synth::noise(seconds, 1, seed);
  synth::lowPass(burst, cutoffHz);
  synth::shape(burst, {0.005f, seconds * 0.9f});
  // The rumble takes 70 percent of the length, 0.84 s of a 1.2 s boom, so mixing it in does not
  // lengthen the burst.
  synth::mixInto(burst, synth::thump(rumbleHz, seconds * 0.7f), 0, 0.9f);
  synth::normalize(burst);
  return burst;
}

// The rumble ends before the burst: a boom is as long as its burst.
eng::AudioClipPtr boomClip(std::string name, float seconds, float rumbleHz, float cutoffHz,
                           std::uint32_t seed) {
  // Captures by value, since the function runs after boomClip has returned and its parameters are
  // gone.
  return synth::toClipWhenPlayed(std::move(name), synth::framesFor(seconds),
                                 [=] { return boom(seconds, rumbleHz, cutoffHz, seed); });
}

// The trunk hits the ground this long after the cracking starts, and thuds this long: the end
// of everything else in the sound.
constexpr float kThudAfterCracks = 0.4f;
constexpr float kThudSeconds = 0.5f;

// The thud's start plus its length: 0.9 + 0.5 = 1.4 s for 0.5 s of cracking. The two are rounded
// to frames separately because rounding their sum could give one frame more or less.
std::size_t treeFallFrames(float crackSeconds) {
  return synth::framesFor(crackSeconds + kThudAfterCracks) + synth::framesFor(kThudSeconds);
}

// Cracking wood, then the trunk hitting the ground.
synth::Signal treeFallSignal(float crackSeconds, float thudHz, std::uint32_t seed) {
  // Starts empty and grows as layers are mixed in at later offsets.
  synth::Signal sound;
  for (int i = 0; i < 5; ++i) {
    synth::Signal crack = synth::noise(0.05f, 0.8f, seed + static_cast<std::uint32_t>(i));
    synth::shape(crack, {0.001f, 0.045f});
    // Dividing by five spreads the cracks evenly and keeps the last one before crackSeconds: with
    // 0.5 s they start at 0, 0.1, 0.2, 0.3 and 0.4 s.
    synth::mixInto(sound, crack, crackSeconds * static_cast<float>(i) / 5.0f);
  }
  // The seed offset of 17 keeps clear of the five cracks' seeds, so the rustle has noise of its
  // own.
  synth::Signal rustle = synth::noise(0.6f, 0.35f, seed + 17);
  synth::lowPass(rustle, 1800);
  synth::shape(rustle, {0.2f, 0.4f});
  synth::mixInto(sound, rustle, crackSeconds * 0.6f);
  synth::mixInto(sound, synth::thump(thudHz, kThudSeconds), crackSeconds + kThudAfterCracks);
  synth::normalize(sound);
  return sound;
}

}  // namespace

const eng::AudioClipPtr& footStep() {
  return sharedClip([] {
    synth::Signal step = synth::thump(55, 0.25f);
    synth::lowPass(step, 300);
    synth::normalize(step, 0.8f);
    return synth::toClip("FootStep", step);
  });
}

const eng::AudioClipPtr& carCrash() {
  return sharedClip([] {
    synth::Signal crash = synth::noise(0.6f, 1, 7);
    synth::shape(crash, {0.002f, 0.5f});
    synth::mixInto(crash, synth::thump(80, 0.3f));
    synth::Signal glass = synth::noise(0.3f, 0.4f, 9);
    synth::shape(glass, {0.001f, 0.25f});
    // The glass comes 0.12 s after the impact and ends at 0.42 s, well inside the 0.6 s crash.
    synth::mixInto(crash, glass, 0.12f);
    synth::normalize(crash);
    return synth::toClip("CarCrash", crash);
  });
}

const eng::AudioClipPtr& blast1() {
  return sharedClip([] { return boomClip("Blast1", 1.2f, 40, 800, 21); });
}

const eng::AudioClipPtr& blast2() {
  return sharedClip([] { return boomClip("Blast2", 0.9f, 60, 1400, 33); });
}

const eng::AudioClipPtr& humanCry() {
  return sharedClip([] {
    synth::Signal cry = synth::sweep(900, 520, 0.7f, synth::Wave::Saw, 0.5f);
    synth::lowPass(cry, 2200);
    // The two times add up to the sweep's full 0.7 s.
    synth::shape(cry, {0.04f, 0.66f});
    synth::normalize(cry, 0.7f);
    return synth::toClip("HumanCry", cry);
  });
}

const eng::AudioClipPtr& treeFall(int variant) {
  const auto fall = [](std::string name, float crackSeconds, float thudHz, std::uint32_t seed) {
    return synth::toClipWhenPlayed(std::move(name), treeFallFrames(crackSeconds),
                                   [=] { return treeFallSignal(crackSeconds, thudHz, seed); });
  };
  // The first call creates all three clips, whichever variant it asks for; only their rendering
  // waits.
  static const std::array<eng::AudioClipPtr, 3> clips = {
      fall("TreeFall1", 0.5f, 50, 101),
      fall("TreeFall2", 0.7f, 42, 202),
      fall("TreeFall3", 0.35f, 60, 303),
  };
  // The remainder keeps the sign of a negative number, so 3 is added before a second remainder: -1
  // becomes 2, and 4 becomes 1. Without it a negative variant would turn into a huge index.
  return clips[static_cast<std::size_t>(((variant % 3) + 3) % 3)];
}

const eng::AudioClipPtr& clang() {
  return sharedClip([] {
    constexpr float kTick = 0.03f;
    constexpr float kRing = 0.7f;
    // The partials last 0.7 s against the tick's 0.03 s, so they set the length.
    const std::size_t frames = std::max(synth::framesFor(kTick), synth::framesFor(kRing));
    return synth::toClipWhenPlayed("Clang", frames, [] {
      // A struck steel plate: a sharp tick over a few inharmonic partials ringing out.
      synth::Signal ring = synth::noise(kTick, 0.8f, 41);
      synth::shape(ring, {0.001f, 0.028f});
      const float partials[][2] = {{523, 0.7f}, {1371, 0.45f}, {2190, 0.3f}, {3310, 0.18f}};
      for (const auto& [hz, gain] : partials) {
        synth::Signal partial = synth::tone(hz, kRing, synth::Wave::Sine, gain);
        // The second time falls as the pitch rises, from about 0.98 at 523 Hz to 0.66 at 3310 Hz,
        // so the high partials fade sooner.
        synth::shape(partial, {0.002f, 0.6f + 200 / hz});
        synth::mixInto(ring, partial);
      }
      synth::normalize(ring, 0.8f);
      return ring;
    });
  });
}

const eng::AudioClipPtr& dinoRoar() {
  return sharedClip([] {
    constexpr float kSeconds = 1.3f;
    // All three layers start at 0 and last kSeconds, so that one duration gives the frame count.
    return synth::toClipWhenPlayed("DinoRoar", synth::framesFor(kSeconds), [] {
      // A bellow falling in pitch over a rasp of breath.
      synth::Signal roar = synth::sweep(190, 85, kSeconds, synth::Wave::Saw, 0.8f);
      // This sweep runs about one and a half times as high as the first all the way down, a
      // musical fifth above it.
      synth::mixInto(roar, synth::sweep(287, 128, kSeconds, synth::Wave::Saw, 0.35f));
      synth::Signal rasp = synth::noise(kSeconds, 0.5f, 57);
      synth::lowPass(rasp, 900);
      synth::mixInto(roar, rasp);
      // Filters the whole mix, so the rasp, already cut at 900 Hz, passes through a second time
      // while the sweeps lose their upper harmonics only here.
      synth::lowPass(roar, 1400);
      synth::shape(roar, {0.12f, 1.1f});
      synth::normalize(roar, 0.9f);
      return roar;
    });
  });
}

const eng::AudioClipPtr& dinoHurt() {
  return sharedClip([] {
    synth::Signal yelp = synth::sweep(430, 210, 0.4f, synth::Wave::Saw, 0.7f);
    synth::Signal rasp = synth::noise(0.4f, 0.3f, 61);
    synth::lowPass(rasp, 1200);
    synth::mixInto(yelp, rasp);
    synth::lowPass(yelp, 1800);
    synth::shape(yelp, {0.01f, 0.36f});
    synth::normalize(yelp, 0.85f);
    return synth::toClip("DinoHurt", yelp);
  });
}

const eng::AudioClipPtr& uiClick() {
  return sharedClip([] {
    // Not normalized, unlike the other clips here; its loudness comes from the 0.6 gain.
    synth::Signal click = synth::note(1200, 0.06f, synth::Wave::Triangle, 0.6f);
    return synth::toClip("UiClick", click);
  });
}

eng::GameObject& makeSoundObject(eng::World& world, eng::Transform* parent, std::string name,
                                 const eng::AudioClipPtr& clip, float volume) {
  eng::GameObject& object = eng::createObject(world, std::move(name), parent);
  object.setActive(false);  // configured while hidden, so it never plays on being shown
  auto& source = object.addComponent<eng::AudioSource>(clip);
  source.setPlayOnAwake(false);
  // Volume belongs to the source, so other users of the shared clip are unaffected.
  source.setVolume(volume);
  object.setActive(true);
  return object;
}

}  // namespace content::sounds
