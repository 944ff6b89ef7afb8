#pragma once
// The city's synthesized sounds, each made once and shared: footsteps, vehicle crashes, two
// blasts, a human cry, three falling trees and the UI click.

#include <string>

#include "engine/audio/audio_clip.h"

namespace eng {
class AudioSource;
class GameObject;
class Transform;
class World;
}  // namespace eng

namespace content::sounds {

const eng::AudioClipPtr& footStep();
const eng::AudioClipPtr& carCrash();
const eng::AudioClipPtr& blast1();
const eng::AudioClipPtr& blast2();
const eng::AudioClipPtr& humanCry();
// Three variants, index 0..2.
const eng::AudioClipPtr& treeFall(int variant);
const eng::AudioClipPtr& uiClick();
// The dinosaur's bark (a roar) and its cry when hurt.
const eng::AudioClipPtr& dinoRoar();
const eng::AudioClipPtr& dinoHurt();
// Metal struck hard: a prop that will not give way.
const eng::AudioClipPtr& clang();

// An object with a silent, ready source for `clip` (it does not play when shown).
eng::GameObject& makeSoundObject(eng::World& world, eng::Transform* parent, std::string name,
                                 const eng::AudioClipPtr& clip, float volume = 1);

}  // namespace content::sounds
