/*
 * Gives the test models three looping one-second clips and reads their blending back from the
 * first model, so buildLevel has to run before the queries.
 */
#include "engine/anim/animation.h"
#include "forest_scene.h"

namespace forest::test {

void ForestScene::addClips(eng::GameObject& made) {
  eng::Animation& player = made.addComponent<eng::Animation>();
  for (const char* name : {"IdleNew", "WalkNew", "RunNew"}) {
    player.addClip(std::make_shared<eng::AnimationClip>(name, eng::WrapMode::Loop, 1.0f));
  }
  player.setPlayAutomatically(false);  // only what the dinosaur asks for plays
}

std::string ForestScene::fullClip() const {
  const eng::Animation& player = *model->getComponent<eng::Animation>();
  for (const char* name : {"IdleNew", "WalkNew", "RunNew"}) {
    const eng::AnimationState* state = player.state(name);
    // The threshold leaves room for rounding; midway through a cross-fade neither clip passes it
    // and the result is empty.
    if (player.isPlaying(name) && state->weight() > 0.999f) return name;
  }
  return "";
}

float ForestScene::clipSpeed(const std::string& clip) const {
  return model->getComponent<eng::Animation>()->state(clip)->speed();
}

}  // namespace forest::test
