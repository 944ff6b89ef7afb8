#pragma once
// A small arena for the opponent tests: the real HUD, level controller, dinosaur, level screens,
// projectile pools and fire control of the city scene on a flat square of road with its
// navigation mesh, and no district, so each test places exactly the opponents and walls it
// needs. Stepped at 60 frames a second with an in-memory store.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/city/prop_kit.h"
#include "content/opponents/jeep_prefab.h"
#include "content/opponents/soldier_prefab.h"
#include "content/opponents/tank_prefabs.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/math.h"
#include "engine/core/world_handle.h"

class BulletType;
class CityTaskScript;
class Dino_Obj;
class DinoCollider;
class JeepController;
class SoldierController;
class TanksAi;
class TowerGunsAi;

namespace opponents::test {

inline constexpr float kFrame = 1.0f / 60;

class OpponentScene : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Stores the level as the menu does and loads the arena with that level's mission.
  void startLevel(int level);
  // Closes the help page if it is up and continues from the briefing: play begins.
  void beginPlay();
  void runFrames(int frames);
  void runSeconds(float seconds);

  // The dinosaur's root, moved and turned at once (it travels along +X at heading 0).
  void placeDino(eng::vec3 at, float heading = 0);
  eng::vec3 dinoPosition() const;
  Dino_Obj& dino() const;
  DinoCollider& handler() const;
  CityTaskScript& tasks() const;
  BulletType& bullets() const;

  // A static wall standing on the ground.
  eng::GameObject& wall(eng::vec3 centre, eng::vec3 size);
  SoldierController& soldier(eng::vec3 at, const content::SoldierSetup& setup = {});
  TanksAi& tank(eng::vec3 at, const content::TankSetup& setup = {});
  TanksAi& statue(eng::vec3 at);
  TanksAi& gunship(eng::vec3 at);
  TowerGunsAi& tower(eng::vec3 at);
  JeepController& jeep(eng::vec3 at, const content::JeepSetup& setup = {});

  // The first object with that name, active or not.
  eng::GameObject* object(const std::string& name) const;
  // Active objects carrying that tag.
  int tagCount(const std::string& tag) const;

  eng::WorldHandle world_;
  eng::GameObject* opponents_ = nullptr;  // where placed opponents go (the dinosaur aims at them)
};

// Health bar fills: the local x scale of an opponent's HealthObj.
float barFill(const eng::GameObject& bar);

// A field of a behaviour as the state dump reads it (private ones included).
bool flag(const eng::Behaviour& behaviour, const std::string& field);
double number(const eng::Behaviour& behaviour, const std::string& field);

}  // namespace opponents::test
