#pragma once
// A small city level for the level tests: the real HUD, level controller, dinosaur and level
// screens, without the district (nothing to smash, nothing that shoots), in a world whose scene
// registry has the menu, loading and city scene names, so departures and the city checks work
// as in the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"

class GameTimerHandler;
class PlayArea;
class CityTaskScript;

namespace eng {
class GameObject;
}

class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts the game's own menu scene in place of the marker scene, for flows through the menu.
  void useRealMenu();
  // Stores the level as the menu does and loads the city scene.
  void startLevel(int level);
  // Closes the help page if it is up and continues from the briefing.
  void beginPlay();
  void runSeconds(float seconds);
  void runFrames(int frames);
  // Clicks the first active button with that name; fails the test when there is none.
  void click(const std::string& name);
  // The first object with that name, active or not.
  eng::GameObject* object(const std::string& name) const;
  bool shown(const std::string& name) const;
  std::string text(const std::string& name) const;

  GameTimerHandler& timer() const;
  PlayArea& screens() const;
  CityTaskScript& tasks() const;

  static constexpr float kFrame = 1.0f / 60;
  eng::WorldHandle world_;
};
