/*
 * The input tests derive from this fixture: they inject events into the system, run a frame so
 * that these take effect, and read the result through in().
 */
#pragma once
// A world with an input system, stepped at 60 frames a second.

#include <gtest/gtest.h>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"

namespace eng::test {

class InputTest : public ::testing::Test {
 protected:
  InputTest() : system(eng::addSystem(world, std::make_unique<InputSystem>())) {
    setLogEcho(false);
  }

  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) eng::frame(world, 1.0f / 60.0f);
  }
  const Input& in() const { return system.input(); }

  Joystick& addStick(std::string name, vec2 centre, float radius, std::string horizontal,
                     std::string vertical, bool cameraControl) {
    // The behaviour is added first and configured afterwards, so the settings are in place only
    // once this returns, before the next frame.
    Joystick& stick = eng::createObject(world, std::move(name)).addComponent<Joystick>();
    stick.centre = centre;
    stick.radius = radius;
    stick.horizontalAxis = std::move(horizontal);
    stick.verticalAxis = std::move(vertical);
    stick.isCameraControl = cameraControl;
    return stick;
  }

  // Members are built in the order declared: the world must exist before the reference to it, and
  // both before the constructor adds the input system.
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  InputSystem& system;
};

}  // namespace eng::test
