/*
 * Gives a world its one mixer, created the first time someone asks for it, and runs that mixer's
 * frame step.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <memory>

#include "engine/core/world.h"

namespace eng {

AudioSystem& AudioSystem::of(World& world) {
  if (AudioSystem* existing = world.system<AudioSystem>()) return *existing;
  return world.addSystem(std::make_unique<AudioSystem>());
}

void AudioSystem::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::afterRoutines(World& world) {
  // An attached device moves the voices itself, so advancing here too would play them too fast.
  // Retiring comes second, so voices that end in this step go in the same frame.
  if (!deviceAttached_) mixer_.advance(world.time().unscaledDelta());
  mixer_.retireFinished();
}

float AudioListener::volume() {
  return AudioSystem::of(World::current()).masterVolume();
}

void AudioListener::setVolume(float volume) {
  AudioSystem::of(World::current()).setMasterVolume(volume);
}

}  // namespace eng
