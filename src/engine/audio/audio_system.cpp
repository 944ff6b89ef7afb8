/*
 * Finds or creates a world's audio system and runs its frame step; the listener functions go
 * through the same lookup.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <memory>

#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"

namespace eng {

AudioSystem& AudioSystem::of(World& world) {
  if (AudioSystem* existing = eng::systemOf<AudioSystem>(world)) return *existing;
  return eng::addSystem(world, std::make_unique<AudioSystem>());
}

void AudioSystem::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::afterRoutines(World& world) {
  // Advancing comes first, so a voice that ends in this step is also retired in it. With a device,
  // advancing here would move voices twice.
  if (!deviceAttached_) mixer_.advance(eng::timeOf(world).unscaledDelta());
  mixer_.retireFinished();
}

float AudioListener::volume() {
  return AudioSystem::of(eng::world()).masterVolume();
}

void AudioListener::setVolume(float volume) {
  AudioSystem::of(eng::world()).setMasterVolume(volume);
}

}  // namespace eng
