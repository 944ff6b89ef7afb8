/*
 * Both helpers look up the model's Animation on each call and keep nothing between calls.
 */
#include "dino/model_clips.h"

#include "engine/anim/animation.h"
#include "engine/core/required.h"

namespace dino {

void crossFadeClip(const eng::GameObject& model, std::string_view clip, float fade) {
  eng::requireComponent<eng::Animation>(model).crossFade(clip, fade);
}

void setClipSpeed(const eng::GameObject& model, std::string_view clip, float speed) {
  eng::AnimationState* state = eng::requireComponent<eng::Animation>(model).state(clip);
  // A null state means an unknown clip; stopping here keeps the dereference below off it.
  if (!state) eng::missing("'" + model.name() + "' has no clip " + std::string(clip));
  state->setSpeed(speed);
}

}  // namespace dino
