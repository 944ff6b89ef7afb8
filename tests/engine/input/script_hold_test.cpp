/*
 * Checks that a stick axis set by script makes anyKey true while it is off centre, yet adds no
 * entry to the touch list.
 */
#include <gtest/gtest.h>

#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"

namespace {

TEST(ScriptedStick, HoldingAStickCountsAsAFingerOnTheScreen) {
  const eng::WorldHandle ownedWorld = eng::makeWorld();
  eng::World& world = *ownedWorld;
  auto& system = eng::addSystem(world, std::make_unique<eng::InputSystem>());
  eng::frame(world, 1.0f / 60);
  EXPECT_FALSE(system.input().anyKey());
  // The value holds until it is set again, so only the later zero lets go.
  system.setStickAxis("Vertical", 0.5f);
  eng::frame(world, 1.0f / 60);
  EXPECT_TRUE(system.input().anyKey());
  EXPECT_EQ(system.input().touchCount(), 0);  // but no finger in the touch list
  system.setStickAxis("Vertical", 0);
  eng::frame(world, 1.0f / 60);
  EXPECT_FALSE(system.input().anyKey());
}

}  // namespace
