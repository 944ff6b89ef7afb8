/*
 * Checks that a stick axis held from script makes anyKey() true until the axis is set back to
 * zero.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace {

TEST(ScriptedStick, HoldingAStickCountsAsAFingerOnTheScreen) {
  eng::World world;
  auto& system = world.addSystem(std::make_unique<eng::InputSystem>());
  world.frame(1.0f / 60);
  EXPECT_FALSE(system.input().anyKey());
  system.setStickAxis("Vertical", 0.5f);
  world.frame(1.0f / 60);
  EXPECT_TRUE(system.input().anyKey());
  EXPECT_EQ(system.input().touchCount(), 0);  // but no finger in the touch list
  // Setting the axis to zero is what ends the hold; it takes effect in the next frame.
  system.setStickAxis("Vertical", 0);
  world.frame(1.0f / 60);
  EXPECT_FALSE(system.input().anyKey());
}

}  // namespace
