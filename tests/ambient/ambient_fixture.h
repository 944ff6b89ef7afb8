#pragma once
// A small headless world for the ambient-life tests, stepped at 60 frames a second with quiet
// logs and an in-memory store, and a few builders for the objects the behaviours act on.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/settings/current_prefs.h"

namespace ambient::test {

inline constexpr float kFrame = 1.0f / 60;

// A clip that only has to exist by name.
inline eng::ClipPtr namedClip(const std::string& name, eng::WrapMode wrap = eng::WrapMode::Loop) {
  auto clip = std::make_shared<eng::AnimationClip>(name, wrap, 1.0f);
  clip->track("Look").positionKey(0, eng::vec3(0)).positionKey(1, eng::vec3(0));
  return clip;
}

class AmbientScene : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
    eng::setPrefs(eng::Prefs::inMemory());
    world = eng::makeWorld();
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) eng::frame(*world, kFrame);
  }
  void seconds(float duration) { frames(static_cast<int>(duration * 60 + 0.5f)); }

  eng::GameObject& object(const std::string& name, eng::vec3 position = eng::vec3(0),
                          eng::Transform* parent = nullptr) {
    eng::GameObject& made = eng::createObject(*world, name, parent);
    made.transform().setPosition(position);
    return made;
  }

  // An animation player with the named clips on `on`.
  template <class... Names>
  eng::Animation& clips(eng::GameObject& on, Names... names) {
    auto& player = on.addComponent<eng::Animation>();
    (player.addClip(namedClip(names)), ...);
    return player;
  }

  eng::WorldHandle world;
};

}  // namespace ambient::test
