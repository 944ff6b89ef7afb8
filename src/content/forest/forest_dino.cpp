/*
 * Puts together the forest's player: a hidden root with a rigid body, the same collider box as in
 * the city and a single dinosaur model, returned along with its contact handler.
 */
#include "content/forest/forest_dino.h"

#include "content/dinos/dino_model.h"
#include "content/dinos/player_dino.h"
#include "content/forest/forest_plan.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/rigidbody.h"
#include "forest/dino_collider_f.h"
#include "forest/dino_ctrl_f.h"

namespace content {

namespace plan = forest_plan;

ForestDino buildForestDino(eng::World& world) {
  eng::GameObject& root = eng::createObject(world, "DinoPlayer");
  root.setActive(false);
  // The plan's start is 2D, so its y becomes world z; the extra 0.3 starts the root slightly above
  // the terrain.
  root.transform().setPosition(
      {plan::kStart.x, plan::groundHeight(plan::kStart) + 0.3f, plan::kStart.y});
  root.transform().setEulerAngles({0, plan::kStartHeading, 0});
  auto& body = root.addComponent<eng::Rigidbody>();
  body.setMass(kDinoMass);
  body.setFreezeRotation({true, true, true});  // the controller turns it; it never tips
  eng::GameObject& collider = addDinoBodyCollider(world, root);

  auto& controller = root.addComponent<DinoCtrl_F>();
  controller.MyDino.emplace_back(buildDinoModel(world, root.transform(), 0));
  return {&root, &collider.addComponent<DinoCollider_F>()};
}

}  // namespace content
