#pragma once
// Fades the sound source on its object with the distance to the main camera, so a city full of
// engines and animal calls is heard only where the player looks. Without spatial audio every
// source would otherwise sound at full volume everywhere.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace eng {
class AudioSource;
}

class NearbySound : public eng::Behaviour {
 public:
  float volume = 1;  // at the camera
  float range = 60;  // silent beyond this distance

  static void describe(eng::ClassInfo<NearbySound>& c);

  void onFirstFrame() override;
  void UpdateVolume();

  // The volume at `distance`: full at 0, falling with the square of the remaining range.
  static float falloff(float distance, float range);

 private:
  static constexpr float kPeriod = 0.125f;

  eng::Ref<eng::GameObject> listener_;
  eng::Ref<eng::AudioSource> source_;
};
