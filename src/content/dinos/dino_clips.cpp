/*
 * Turns a handful of amplitudes per gait into keyed joint tracks for a dinosaur. The public
 * functions each fill in a Gait and pass it to makeClip, which keys the body first and then swings
 * the neck, head, jaw, tail and limbs, picking the limb set by look.biped. Tracks are addressed by
 * path, so these strings must match the node names of the rig the clip plays on.
 */
#include "content/dinos/dino_clips.h"
#include "content/clip_wave.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace content {

using glm::vec3;

namespace {

// Twelve intervals need thirteen keys, the last falling on the period itself. A joint with two
// cycles per loop gets six intervals per swing.
constexpr int kKeysPerLoop = 12;

// How a clip moves the rig: amplitudes in degrees (rotations) and units (the body's bob).
struct Gait {
  const char* name;
  float period;
  float legSwing;
  float bob;
  float tailSway;
  float headNod;
  float jawOpen;
  float lean;  // body pitched forward
};

// A rotation track swinging about `axis` (x, y or z degrees per unit of the wave).
void swing(eng::AnimationClip& clip, const char* path, const Gait& g, vec3 axis, float phase,
           float cycles = 1, vec3 base = vec3(0)) {
  eng::ClipTrack& track = clip.track(path);
  for (int i = 0; i <= kKeysPerLoop; ++i) {
    const float t = g.period * static_cast<float>(i) / kKeysPerLoop;
    // cycles must be a whole number, or the last key differs from the first and the loop jerks.
    track.eulerKey(t, base + axis * wave(t, g.period / cycles, phase));
  }
}

void bobBody(eng::AnimationClip& clip, const DinoRig& rig, const Gait& g) {
  eng::ClipTrack& track = clip.track("Body");
  for (int i = 0; i <= kKeysPerLoop; ++i) {
    const float t = g.period * static_cast<float>(i) / kKeysPerLoop;
    // Two bobs per stride, one per footfall.
    track.positionKey(t, rig.body + vec3(0, g.bob * std::abs(wave(t, g.period, 0)), 0));
    // A negative turn about Z tips the front, +X, downwards. With a lean of 7 the pitch varies
    // between -9.1 and -4.9 degrees, twice per stride; with a lean of 0 the body stays level.
    track.eulerKey(t, {0, 0, -g.lean + g.lean * 0.3f * wave(t, g.period * 0.5f, 0.25f)});
  }
}

eng::ClipPtr makeClip(const DinoLook& look, const DinoRig& rig, const Gait& g) {
  auto clip = std::make_shared<eng::AnimationClip>(g.name, eng::WrapMode::Loop, g.period);
  bobBody(*clip, rig, g);
  swing(*clip, "Body/Neck", g, {0, 0, g.headNod * 0.5f}, 0.1f, 2);
  swing(*clip, "Body/Neck/Head", g, {0, 0, g.headNod}, 0.2f, 2);
  // Base and swing are both half the opening, so the jaw moves between shut and fully open and
  // never past shut: for 14 that is 0 to -14 degrees.
  swing(*clip, "Body/Neck/Head/Jaw", g, {0, 0, -g.jawOpen * 0.5f}, 0, 1, {0, 0, -g.jawOpen * 0.5f});
  swing(*clip, "Body/Tail", g, {0, g.tailSway, 0}, 0);
  swing(*clip, "Body/Tail/TailTip", g, {0, g.tailSway * 1.4f, 0}, 0.15f);
  if (look.biped) {
    // Half a period separates the legs. Each arm takes the phase of the opposite leg, at 0.3 of
    // its swing.
    swing(*clip, "LegL", g, {0, 0, g.legSwing}, 0);
    swing(*clip, "LegR", g, {0, 0, g.legSwing}, 0.5f);
    swing(*clip, "Body/ArmL", g, {0, 0, g.legSwing * 0.3f}, 0.5f);
    swing(*clip, "Body/ArmR", g, {0, 0, g.legSwing * 0.3f}, 0);
  } else {
    // Diagonal pairs step together, as four-legged walkers do.
    swing(*clip, "LegFL", g, {0, 0, g.legSwing}, 0);
    swing(*clip, "LegBR", g, {0, 0, g.legSwing}, 0);
    swing(*clip, "LegFR", g, {0, 0, g.legSwing}, 0.5f);
    swing(*clip, "LegBL", g, {0, 0, g.legSwing}, 0.5f);
  }
  return clip;
}

}  // namespace

eng::ClipPtr idleClip(const DinoLook& look, const DinoRig& rig) {
  // A leg swing of 0 still writes the leg tracks, which hold the legs at zero rotation.
  return makeClip(look, rig, {"IdleNew", 2.4f, 0, 0.06f, 6, 3, 14, 0});
}

eng::ClipPtr walkClip(const DinoLook& look, const DinoRig& rig) {
  return makeClip(look, rig, {"WalkNew", 1.1f, 24, 0.15f, 10, 5, 4, 2});
}

eng::ClipPtr runClip(const DinoLook& look, const DinoRig& rig) {
  return makeClip(look, rig, {"RunNew", 0.6f, 40, 0.3f, 16, 8, 10, 7});
}

}  // namespace content
