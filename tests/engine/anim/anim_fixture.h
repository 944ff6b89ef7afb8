#pragma once
// A small rig for the animation tests: "Dino" with "Body" and "Body/Head", stepped at 60 fps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"

namespace eng::test {

constexpr float kFrame = 1.0f / 60;

MATCHER_P(Near, expected, "") {
  return glm::all(glm::epsilonEqual(arg, expected, 1e-4f));
}

// A clip that holds "Body" at one local position.
inline ClipPtr holdClip(const std::string& name, vec3 bodyAt, WrapMode wrap = WrapMode::Loop) {
  auto clip = std::make_shared<AnimationClip>(name, wrap, 1.0f);
  clip->track("Body").positionKey(0, bodyAt).positionKey(1, bodyAt);
  return clip;
}

// A clip that moves "Body" from x = 0 to x = 1 over one second.
inline ClipPtr slideClip(const std::string& name, WrapMode wrap) {
  auto clip = std::make_shared<AnimationClip>(name, wrap);
  clip->track("Body").positionKey(0, vec3(0)).positionKey(1, vec3(1, 0, 0));
  return clip;
}

class AnimTest : public ::testing::Test {
 protected:
  AnimTest() {
    setLogEcho(false);
    clearLog();
    body = &eng::createObject(world, "Body", &dino.transform()).transform();
    head = &eng::createObject(world, "Head", body).transform();
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) eng::frame(world, kFrame);
  }

  vec3 bodyAt() const { return body->localPosition(); }

  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  GameObject& dino = eng::createObject(world, "Dino");
  Transform* body = nullptr;
  Transform* head = nullptr;
};

}  // namespace eng::test
