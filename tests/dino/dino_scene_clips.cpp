/*
 * Gives a model three looping one-second clips and reports, by clip name, what its animation
 * player is playing and how far each clip has blended in.
 */
#include "dino_scene.h"

#include "engine/anim/animation.h"

namespace dino::test {

void DinoScene::addClips(eng::GameObject& model) {
  eng::Animation& player = model.addComponent<eng::Animation>();
  for (const char* name : {"IdleNew", "WalkNew", "RunNew"}) {
    player.addClip(std::make_shared<eng::AnimationClip>(name, eng::WrapMode::Loop, 1.0f));
  }
  // Only what the dinosaur asks for plays.
  player.setPlayAutomatically(false);
}

std::string DinoScene::fullClip(const eng::GameObject& model) const {
  for (const char* name : {"IdleNew", "WalkNew", "RunNew"}) {
    // A clip halfway through a fade, at weight 0.5, does not count; 0.999 instead of 1 leaves room
    // for rounding.
    if (clipPlaying(model, name) && clipWeight(model, name) > 0.999f) return name;
  }
  return "";
}

float DinoScene::clipWeight(const eng::GameObject& model, const std::string& clip) const {
  const eng::AnimationState* state = model.getComponent<eng::Animation>()->state(clip);
  // A clip the player does not hold weighs 0, the same as one faded out.
  return state ? state->weight() : 0;
}

bool DinoScene::clipPlaying(const eng::GameObject& model, const std::string& clip) const {
  return model.getComponent<eng::Animation>()->isPlaying(clip);
}

}  // namespace dino::test
