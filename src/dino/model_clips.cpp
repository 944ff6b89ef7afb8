#include "dino/model_clips.h"

#include "dino/required.h"
#include "engine/anim/animation.h"

namespace dino {

void crossFadeClip(const eng::GameObject& model, std::string_view clip, float fade) {
  requireComponent<eng::Animation>(model).crossFade(clip, fade);
}

}  // namespace dino
