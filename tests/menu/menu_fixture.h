#pragma once
// The real menu scene in a world whose registry also has the loading scene and a marker for the
// city scene, so a level start can be followed through the hand-off. Stored progress is a fresh
// memory store unless a test opens a file.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"

class MenuScript;

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the menu (again, as a scene load does) and runs its first frames.
  void openMenu();
  void runSeconds(float seconds);
  void runFrames(int frames);
  // Clicks the first active, interactable button with that name; fails the test without one.
  void click(const std::string& name);
  // Clicks, then waits out the click gate and the shutter.
  void press(const std::string& name);
  eng::GameObject* object(const std::string& name) const;
  bool shown(const std::string& name) const;
  std::string text(const std::string& name) const;
  bool interactable(const std::string& name) const;
  // The page roots that are shown, in scene order.
  std::vector<std::string> shownPages() const;
  std::vector<std::string> history() const;
  MenuScript& menu() const;

  static constexpr float kFrame = 1.0f / 60;
  // Longer than the click gate and the opening wipe together.
  static constexpr float kSettle = 1.3f;
  eng::WorldHandle world_;
};
