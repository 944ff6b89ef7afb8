/*
 * Makes the idle, walk, run and die clips of an animal and caches them by kind. Mammal clips are
 * keyed here from a few gait numbers and the joint positions of mammalRigOf; young dinosaurs
 * borrow the playable dinosaur's clips with their track paths moved under the living look. Tracks
 * find their targets by path, so the names used here must match the objects that animals.cpp
 * builds.
 */
#include "content/life/animal_clips.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "content/clip_wave.h"
#include "content/dinos/dino_clips.h"
#include "content/dinos/dino_kinds.h"
#include "content/dinos/dino_model.h"
#include "content/life/animal_meshes.h"

namespace content {

using glm::vec3;

namespace {

// Intervals per period, so a looping track gets 13 keys; the last falls on the period's end and
// closes the loop.
constexpr int kAnimalKeys = 12;

struct AnimalGait {
  const char* name;
  float period;
  float legSwing;  // degrees
  float bob;       // units
  float neckNod;   // degrees
  float neckBase;  // degrees: the neck lowered to graze
  float tailSway;  // degrees
  bool gallop;     // front pair and back pair together, instead of diagonal pairs
};

std::string at(const char* path) {
  return std::string(kAliveLook) + "/" + path;
}

// Keys base plus axis times the wave over one period. Keep cycles a whole number, or the last key
// will not meet the first and the loop will jump.
void swingAnimal(eng::AnimationClip& clip, const char* path, const AnimalGait& g, vec3 axis,
                 float phase, float cycles = 1, vec3 base = vec3(0)) {
  eng::ClipTrack& track = clip.track(at(path));
  for (int i = 0; i <= kAnimalKeys; ++i) {
    const float t = g.period * static_cast<float>(i) / kAnimalKeys;
    track.eulerKey(t, base + axis * wave(t, g.period / cycles, phase));
  }
}

eng::ClipPtr mammalClip(const MammalRig& rig, const AnimalGait& g) {
  auto clip = std::make_shared<eng::AnimationClip>(g.name, eng::WrapMode::Loop, g.period);
  eng::ClipTrack& body = clip->track(at("Body"));
  for (int i = 0; i <= kAnimalKeys; ++i) {
    const float t = g.period * static_cast<float>(i) / kAnimalKeys;
    // Taking the absolute value lets the body rise from its rest height but not sink below it. The
    // keys include rig.body, the position the Body object is built at.
    body.positionKey(t, rig.body + vec3(0, g.bob * std::abs(wave(t, g.period, 0)), 0));
  }
  swingAnimal(*clip, "Body/Neck", g, {0, 0, g.neckNod}, 0.1f, 2, {0, 0, g.neckBase});
  swingAnimal(*clip, "Body/Tail", g, {0, g.tailSway, 0}, 0);
  // Legs with equal phase move together: walking pairs FL with BR at 0 and FR with BL at 0.5,
  // while a gallop gives both front legs 0 and both back legs 0.4.
  const float frontLag = g.gallop ? 0.0f : 0.5f;
  swingAnimal(*clip, "LegFL", g, {0, 0, g.legSwing}, 0);
  swingAnimal(*clip, "LegFR", g, {0, 0, g.legSwing}, frontLag);
  swingAnimal(*clip, "LegBL", g, {0, 0, g.legSwing}, g.gallop ? 0.4f : 0.5f);
  swingAnimal(*clip, "LegBR", g, {0, 0, g.legSwing}, g.gallop ? 0.4f : 0.0f);
  return clip;
}

// Keels over about its length onto its side, the legs stiffening, then lies still.
eng::ClipPtr animalDieClip(float lyingHeight) {
  // Every rotation key repeats kAliveYaw, since the track turns the same holder that carries the
  // yaw. The roll passes its rest at 88, rocks back to 82 and settles at 86, the pose of the
  // carcass in buildDeadLook; change the two together.
  auto clip = std::make_shared<eng::AnimationClip>("DieNew", eng::WrapMode::ClampForever);
  clip->track(kAliveLook)
      .eulerKey(0, {0, kAliveYaw, 0})
      .eulerKey(0.25f, {25, kAliveYaw, 0})
      .eulerKey(0.6f, {88, kAliveYaw, 0})
      .eulerKey(0.75f, {82, kAliveYaw, 0})
      .eulerKey(0.9f, {86, kAliveYaw, 0})
      .positionKey(0, vec3(0))
      .positionKey(0.6f, {0, lyingHeight, 0});
  return clip;
}

// A playable dinosaur's clip, moved under the living look.
eng::ClipPtr underAlive(const eng::ClipPtr& source) {
  auto clip =
      std::make_shared<eng::AnimationClip>(source->name(), source->wrapMode(), source->length());
  for (const eng::ClipTrack& track : source->tracks()) {
    eng::ClipTrack& moved = clip->track(at(track.path.c_str()));
    // Assigning the source track overwrites the path as well, so the new path is saved first and
    // put back after.
    const std::string path = moved.path;
    moved = track;
    moved.path = path;
  }
  return clip;
}

AnimalClips build(AnimalKind kind) {
  const AnimalKindInfo& info = animalKind(kind);
  if (info.dinoLook >= 0) {
    const DinoLook& look = dinoLooks()[static_cast<std::size_t>(info.dinoLook)];
    const DinoRig rig = rigOf(look);
    // Only the lying height is multiplied by the scale: it moves the holder itself, while the
    // other tracks move parts below the holder and shrink with it.
    return {underAlive(idleClip(look, rig)), underAlive(walkClip(look, rig)),
            underAlive(runClip(look, rig)), animalDieClip(look.body.z * 0.5f * info.scale)};
  }
  const MammalLook& look = info.mammal;
  const MammalRig rig = mammalRigOf(look);
  // Idle has a leg swing of 0 but still writes leg keys, all zero, which hold the legs straight
  // after a walk or run.
  return {
      mammalClip(rig, {"IdleNew", 3.0f, 0, 0.01f, 8, -45, 12, false}),
      mammalClip(rig, {"WalkNew", 1.0f, 22, 0.04f, 5, -8, 10, false}),
      mammalClip(rig, {"RunNew", 0.5f, 38, 0.12f, 8, -12, 18, true}),
      animalDieClip(look.body.z * 0.5f),
  };
}

}  // namespace

// Map entries stay put when others are added, so a returned reference remains valid.
const AnimalClips& animalClips(AnimalKind kind) {
  static std::map<AnimalKind, AnimalClips> built;
  auto found = built.find(kind);
  if (found == built.end()) found = built.emplace(kind, build(kind)).first;
  return found->second;
}

}  // namespace content
