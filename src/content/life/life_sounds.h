#pragma once
// The synthesized voices of city life, each made once and shared: animal calls (a call and then
// a pause, so a looping source calls now and then), civilians' screams, and engine hums for the
// traffic and the boats.

#include "content/life/animal_kinds.h"
#include "engine/audio/audio_clip.h"

namespace content::life_sounds {

// Three variants per kind with pauses of different length, so a herd does not call in step.
const eng::AudioClipPtr& animalCall(AnimalKind kind, int variant);
// Four screams, index 0..3.
const eng::AudioClipPtr& scream(int variant);

enum class Engine { Car, Bus, Truck, Boat };
// A seamless loop of the engine's hum.
const eng::AudioClipPtr& engineHum(Engine engine);

}  // namespace content::life_sounds
