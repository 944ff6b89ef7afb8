#pragma once
// A world with the scene render system and a sink that keeps every frame it is handed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_render_system.h"

namespace eng::test {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    clearLog();
    system().setSink([this](const FrameData& frame) { frames.push_back(frame); });
  }

  SceneRenderSystem& system() { return SceneRenderSystem::of(world); }

  GameObject& object(std::string name, vec3 position = vec3(0), Transform* parent = nullptr) {
    GameObject& o = eng::createObject(world, std::move(name), parent);
    o.transform().setPosition(position);
    return o;
  }
  Camera& camera(std::string name, vec3 position = vec3(0), std::string tag = "Untagged") {
    GameObject& o = object(std::move(name), position);
    o.setTag(std::move(tag));
    return o.addComponent<Camera>();
  }
  // Runs one frame and returns the frame the sink received.
  const FrameData& step(float dt = 1.0f / 60) {
    eng::frame(world, dt);
    return frames.back();
  }

  static MeshRef cube() { return MeshBuilder().box({0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1}).build(); }

  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  std::vector<FrameData> frames;
};

}  // namespace eng::test
