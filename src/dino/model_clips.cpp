#include "dino/model_clips.h"

#include "dino/required.h"
#include "engine/anim/animation.h"

namespace dino {

void crossFadeClip(const eng::GameObject& model, std::string_view clip, float fade) {
  requireComponent<eng::Animation>(model).crossFade(clip, fade);
}

void setClipSpeed(const eng::GameObject& model, std::string_view clip, float speed) {
  eng::AnimationState* state = requireComponent<eng::Animation>(model).state(clip);
  if (!state) missing("'" + model.name() + "' has no clip " + std::string(clip));
  state->setSpeed(speed);
}

}  // namespace dino
