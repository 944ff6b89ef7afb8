#pragma once
// The dinosaur's bark, bound from the scene (an animation event or a control).

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace eng {
class AudioSource;
}

class DinoSoundController : public eng::Behaviour {
 public:
  eng::Ref<eng::AudioSource> barkSnd;

  static void describe(eng::ClassInfo<DinoSoundController>& c);

  void barkSound();
};
