/*
 * Detaches an effect from its prop if asked, then activates it and starts its particles.
 */
#include "dino/prop_effects.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/scene/particle_effect.h"

namespace props {

void showEffect(eng::GameObject& effect) {
  effect.setActive(true);
  // Runs after activation, so effects that are already playing are not started again.
  for (eng::ParticleEffect* particles : effect.getComponentsInChildren<eng::ParticleEffect>())
    if (!particles->isPlaying()) particles->play();
}

void releaseEffect(eng::GameObject& effect) {
  effect.transform().setParent(nullptr, true);
  showEffect(effect);
}

}  // namespace props
