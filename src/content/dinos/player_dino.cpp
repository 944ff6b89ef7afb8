/*
 * Assembles the city's player as one hidden root with physics, controller, sounds and the dinosaur
 * models, and wires the scene's references into it. buildPlayerDino drives the work: the start
 * points come first because the controller takes their objects, and the collider object is made
 * before the contact handler that is attached to it. The collider hangs from the root rather than
 * from a model, so its box is the same whichever dinosaur is shown.
 */
#include "content/dinos/player_dino.h"

#include "content/city/district.h"
#include "content/city/prop_kit.h"
#include "content/dinos/dino_model.h"
#include "content/sounds/city_sounds.h"
#include "dino/dino_collider.h"
#include "dino/dino_controller.h"
#include "dino/dino_sound_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {

using eng::vec3;

eng::GameObject& addDinoBodyCollider(eng::World& world, eng::GameObject& root) {
  eng::GameObject& body = eng::createObject(world, "Dino", &root.transform());
  body.setTag("Dinos");
  auto& box = body.addComponent<eng::BoxCollider>();
  // The torso and legs of a giant: low props under its belly still meet it, and its tail
  // does not snag on corners.
  box.setCenter({0.5f, 3.7f, 0});
  // With the centre above, the box reaches from 0.1 to 7.3 in height, from -6 to 7 along x and 2.6
  // to either side, measured from the root.
  box.setSize({13.0f, 7.2f, 5.2f});
  return body;
}

namespace {

eng::GameObject& bloodTemplate(eng::World& world, eng::Transform& parent) {
  eng::GameObject& holder = eng::createObject(world, "BloodPart", &parent);
  holder.setActive(false);
  // Starts from the explosion look at 0.4 and overrides colour and gravity: red that darkens while
  // its alpha runs from 1 to 0.
  eng::ParticleLook look = explosionLook(0.4f);
  look.startColor = {0.75f, 0.05f, 0.05f, 1};
  look.endColor = {0.35f, 0.0f, 0.0f, 0};
  look.gravity = 12;
  holder.addComponent<eng::ParticleEffect>(look, true);
  return holder;
}

void wireContactHandler(eng::World& world, eng::GameObject& root, eng::GameObject& body,
                        const PlayerDinoLinks& links) {
  // The handler sits on the collider object itself, while its sounds and the blood template hang
  // from the root beside it.
  auto& handler = body.addComponent<DinoCollider>();
  handler.Text_ScoreInGame = links.score;
  eng::GameObject& sounds = eng::createObject(world, "DinoSounds", &root.transform());
  handler.Sound_Car =
      sounds::makeSoundObject(world, &sounds.transform(), "Sound_Car", sounds::carCrash());
  for (int i = 0; i < 3; ++i) {
    handler.Sound_Tree.emplace_back(sounds::makeSoundObject(
        world, &sounds.transform(), "Sound_Tree" + std::to_string(i), sounds::treeFall(i)));
  }
  handler.BloodPart = bloodTemplate(world, sounds.transform());
}

}  // namespace

eng::GameObject& buildLevelStartPoints(eng::World& world) {
  eng::GameObject& holder = eng::createObject(world, "LevelStartPoints");
  int level = 1;
  for (const StartPoint& start : levelStartPoints()) {
    eng::GameObject& point =
        eng::createObject(world, "Level" + std::to_string(level++), &holder.transform());
    // Start positions are 2D, so their y becomes world z.
    point.transform().setPosition({start.position.x, 0.2f, start.position.y});
    point.transform().setEulerAngles({0, start.heading, 0});
    point.setActive(false);
  }
  return holder;
}

eng::GameObject& buildPlayerDino(eng::World& world, const PlayerDinoLinks& links) {
  eng::GameObject& starts = buildLevelStartPoints(world);
  eng::GameObject& places = eng::createObject(world, "MyDinoPlaces");

  eng::GameObject& root = eng::createObject(world, "DinoPlayer");
  root.setActive(false);
  root.transform().setPosition({-40, 0.2f, 0});
  auto& body = root.addComponent<eng::Rigidbody>();
  body.setMass(kDinoMass);
  body.setFreezeRotation({true, true, true});  // the controller turns it; it never tips
  eng::GameObject& collider = addDinoBodyCollider(world, root);
  eng::createObject(world, "Dino_OLD", &root.transform());

  auto& controller = root.addComponent<DinoController>();
  // A model's place in MyDino equals its look index, so this order has to stay.
  for (int i = 0; i < kDinoCount; ++i)
    controller.MyDino.emplace_back(buildDinoModel(world, root.transform(), i));
  // Level names count from 1 but this list from 0: "Level1" lands at index 0 as long as the
  // children keep their creation order.
  for (eng::Transform* point : starts.transform().children())
    controller.LevelsObj.emplace_back(point->gameObject());
  controller.MyDinoPlaces = places;
  controller.Sound_FootStep =
      sounds::makeSoundObject(world, &root.transform(), "Sound_FootStep", sounds::footStep(), 0.8f);
  auto& voice = root.addComponent<DinoSoundController>();
  voice.barkSnd =
      sounds::makeSoundObject(world, &root.transform(), "Sound_Bark", sounds::dinoRoar(), 0.9f)
          .getComponent<eng::AudioSource>();
  // Copied as given, null included. The score text goes to the contact handler instead of the
  // controller.
  controller.MyCameraa = links.camera;
  controller.HealthObj_ui = links.health;
  controller.MyHelpText = links.help;
  wireContactHandler(world, root, collider, links);
  return root;
}

}  // namespace content
