#include "ambient/nearby_sound.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"

void NearbySound::describe(eng::ClassInfo<NearbySound>& c) {
  c.name("NearbySound")
      .call("UpdateVolume", &NearbySound::UpdateVolume)
      .field("volume", &NearbySound::volume)
      .field("range", &NearbySound::range);
}

float NearbySound::falloff(float distance, float range) {
  if (range <= 0) return 0;
  const float left = std::clamp(1 - distance / range, 0.0f, 1.0f);
  return left * left;
}

void NearbySound::onFirstFrame() {
  if (auto* source = gameObject().getComponent<eng::AudioSource>()) source->setVolume(0);
  // A few times a second, the many sources spread over the frames.
  const float phase = static_cast<float>(gameObject().sequence() % 8) / 8.0f;
  invokeRepeating("UpdateVolume", kPeriod * phase, kPeriod);
}

void NearbySound::UpdateVolume() {
  if (!source_) source_ = gameObject().getComponent<eng::AudioSource>();
  eng::AudioSource* source = source_.get();
  if (!source) return;
  if (!listener_) {
    eng::GameObject* camera = eng::findWithTag("MainCamera");
    if (!camera) return;
    listener_ = *camera;
  }
  const float distance = glm::distance(listener_->transform().position(), transform().position());
  // Most sources stay out of range for long stretches; an unchanged volume costs no mixer call.
  const float faded = volume * falloff(distance, range);
  if (faded != source->volume()) source->setVolume(faded);
}
