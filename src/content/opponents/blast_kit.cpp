/*
 * Assembles a hidden effect tree under the owner and hands its parts to the target. Effects, sound
 * and wreck are switched on beneath a root that stays off, so showing the root starts the lot at
 * once. The throwable pieces hang under the same root, and their bodies are listed in the target
 * for it to push.
 */
#include "content/opponents/blast_kit.h"

#include "content/city/prop_kit.h"
#include "content/opponents/opponent_sounds.h"
#include "content/sounds/city_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "opponents/tanks_ai.h"

namespace content {

namespace {

constexpr float kPieceMass = 0.3f;  // light enough for the blast to fling

// The box is fitted to the mesh bounds, so piece.mesh must not be null.
eng::GameObject& addPiece(eng::World& world, eng::GameObject& blast, const BlastPiece& piece,
                          int index) {
  eng::GameObject& object =
      eng::createObject(world, "BlastPiece" + std::to_string(index), &blast.transform());
  object.transform().setLocalPosition(piece.offset);
  addMesh(object, piece.mesh);
  const eng::Bounds& bounds = piece.mesh->bounds;
  auto& box = object.addComponent<eng::BoxCollider>();
  box.setCenter((bounds.min + bounds.max) * 0.5f);
  // A flat mesh would give a box with almost no thickness; a 1 x 0.05 x 1 panel gets 1 x 0.2 x 1
  // about the same centre.
  box.setSize(glm::max(bounds.max - bounds.min, eng::vec3(0.2f)));
  auto& body = object.addComponent<eng::Rigidbody>();
  body.setKinematic(true);  // still until the blast throws it
  body.setMass(kPieceMass);
  return object;
}

}  // namespace

eng::GameObject& addBlast(eng::World& world, eng::GameObject& owner, const BlastLook& look,
                          TanksAi& target) {
  eng::GameObject& blast = eng::createObject(world, "BlastEffect", &owner.transform());
  blast.setActive(false);
  addEffect(world, blast, "Explosion", explosionLook(look.size), false, look.effectsAt)
      .setActive(true);
  if (look.burns) {
    addEffect(world, blast, "Fire", fireLook(look.size * 0.8f), true, look.effectsAt)
        .setActive(true);
  }
  addEffect(world, blast, "Smoke", smokeLook(look.size), true, look.effectsAt + eng::vec3(0, 1, 0))
      .setActive(true);
  eng::GameObject& boom = eng::createObject(world, "BlastSound", &blast.transform());
  boom.addComponent<eng::AudioSource>(sounds::blast1()).setVolume(0.9f);  // plays when shown
  if (look.wreck) addVariant(world, blast, "Wreck", look.wreck, true, look.wreckAt);
  int index = 0;
  for (const BlastPiece& piece : look.pieces) {
    // Appends without clearing, so a second blast built for one target would leave both sets of
    // pieces in its list.
    target.ChildObjectForBlast.emplace_back(
        *addPiece(world, blast, piece, index++).getComponent<eng::Rigidbody>());
  }
  target.BlastEffect = blast;
  return blast;
}

}  // namespace content
