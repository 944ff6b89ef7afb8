/*
 * Builds an animal as one object tree: a tagged root with its box, the living rig, a hidden
 * carcass made from the same rig, and then the clips, the call and the roaming behaviour on the
 * root. The kind's table entry decides between a mammal rig put together here and a scaled
 * dinosaur rig, and the size worked out from that entry feeds both the box and the carcass. The
 * living look has to be built before the carcass, because their places as child 0 and child 1
 * follow from the order of creation.
 */
#include "content/life/animals.h"

#include "ambient/nearby_sound.h"
#include "ambient/roam_anim1.h"
#include "content/dinos/dino_kinds.h"
#include "content/dinos/dino_model.h"
#include "content/life/animal_clips.h"
#include "content/life/animal_meshes.h"
#include "content/life/life_sounds.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/mesh_renderer.h"

namespace content {

using AnimalPart = animal_meshes::Part;
using glm::vec3;

namespace {

constexpr float kCallVolume = 0.5f;
constexpr float kCallRange = 45;

eng::GameObject& addPart(eng::World& world, eng::Transform& parent, const char* name,
                         const eng::MeshRef& mesh, vec3 at) {
  eng::GameObject& object = eng::createObject(world, name, &parent);
  object.transform().setLocalPosition(at);
  object.addComponent<eng::MeshRenderer>(mesh);
  return object;
}

// Neck and tail hang from the body and the head from the neck, so a turn of the body carries them
// along, while the legs hang from the root and stay put. Clips address joints by path, so names
// and nesting must stay in step with them.
void buildMammalRig(eng::World& world, eng::Transform& root, AnimalKind kind) {
  const MammalRig rig = mammalRigOf(animalKind(kind).mammal);
  const auto mesh = [kind](AnimalPart p) -> const eng::MeshRef& {
    return animal_meshes::part(kind, p);
  };
  eng::GameObject& body = addPart(world, root, "Body", mesh(AnimalPart::Body), rig.body);
  eng::GameObject& neck =
      addPart(world, body.transform(), "Neck", mesh(AnimalPart::Neck), rig.neck);
  addPart(world, neck.transform(), "Head", mesh(AnimalPart::Head), rig.head);
  addPart(world, body.transform(), "Tail", mesh(AnimalPart::Tail), rig.tail);
  // All four legs share one mesh. Flipping z gives the hip on the other side: {0.6, 0.9, 0.2}
  // becomes {0.6, 0.9, -0.2}.
  const vec3 mirror{1, 1, -1};
  addPart(world, root, "LegFL", mesh(AnimalPart::Leg), rig.frontHip);
  addPart(world, root, "LegFR", mesh(AnimalPart::Leg), rig.frontHip * mirror);
  addPart(world, root, "LegBL", mesh(AnimalPart::Leg), rig.backHip);
  addPart(world, root, "LegBR", mesh(AnimalPart::Leg), rig.backHip * mirror);
}

// The rig of the kind under a holder turned so the rig's +X runs along the animal's +Z.
eng::GameObject& buildLook(eng::World& world, eng::Transform& parent, AnimalKind kind,
                           const char* name) {
  const AnimalKindInfo& info = animalKind(kind);
  eng::GameObject& look = eng::createObject(world, name, &parent);
  look.transform().setLocalEulerAngles({0, kAliveYaw, 0});
  // Index 0 is a valid dinosaur look, so the test is for zero or more. Mammal looks are already in
  // life-size units and get no scale.
  if (info.dinoLook >= 0) {
    look.transform().setLocalScale(vec3(info.scale));
    buildDinoRig(world, look.transform(), info.dinoLook);
  } else {
    buildMammalRig(world, look.transform(), kind);
  }
  return look;
}

// How big the animal stands (width, height, length), for its collider and its carcass.
vec3 standingSize(const AnimalKindInfo& info) {
  if (info.dinoLook >= 0) {
    const DinoLook& d = dinoLooks()[static_cast<std::size_t>(info.dinoLook)];
    // The longer pair of legs sets the height, so short front legs don't make the box too low.
    const float height = std::max(d.legLength, d.frontLegLength) + d.body.y;
    return vec3(d.body.z, height, d.body.x + d.neckLength * 0.5f) * info.scale;
  }
  // The look faces +X but the animal +Z, so body z becomes the width and body x the length. A body
  // of {2, 1, 0.8} with legs of 1 and a neck of 0.6 gives {0.8, 2, 2.3}.
  const MammalLook& m = info.mammal;
  return {m.body.z, m.legLength + m.body.y, m.body.x + m.neckLength * 0.5f};
}

// The carcass: the same rig lying on its side over a pool of blood.
void buildDeadLook(eng::World& world, eng::GameObject& animal, AnimalKind kind, vec3 size) {
  eng::GameObject& dead = eng::createObject(world, "Dead", &animal.transform());
  eng::GameObject& body = buildLook(world, dead.transform(), kind, "Carcass");
  // This replaces the angles set by buildLook, so the yaw has to be given again beside the 86
  // degree roll.
  body.transform().setLocalEulerAngles({86, kAliveYaw, 0});
  // On its side the body rests on its flank, so it is raised by half its width.
  body.transform().setLocalPosition({0, size.x * 0.5f, 0});
  eng::GameObject& pool = eng::createObject(world, "Blood", &dead.transform());
  pool.transform().setLocalScale(vec3(std::max(size.z, 1.0f) * 0.7f, 1, size.z * 0.7f));
  pool.addComponent<eng::MeshRenderer>(animal_meshes::bloodPool()).setCastShadows(false);
  dead.setActive(false);
}

void addClips(eng::GameObject& animal, AnimalKind kind) {
  const AnimalClips& clips = animalClips(kind);
  auto& player = animal.addComponent<eng::Animation>();
  player.setDrawnOnly(true);   // legs, neck and tail are only drawn; the box on the root is hit
  player.addClip(clips.idle);  // the default: grazing until the dinosaur comes
  player.addClip(clips.walk);
  player.addClip(clips.run);
  player.addClip(clips.die);
}

void addCall(eng::GameObject& animal, AnimalKind kind, int variant) {
  auto& call = animal.addComponent<eng::AudioSource>(life_sounds::animalCall(kind, variant));
  call.setPlayOnAwake(true);
  call.setLoop(true);
  auto& fade = animal.addComponent<NearbySound>();
  fade.volume = kCallVolume;
  fade.range = kCallRange;
}

}  // namespace

eng::GameObject& placeAnimal(eng::World& world, eng::Transform* parent, AnimalKind kind,
                             Placement at, eng::GameObject* dinos) {
  return placeAnimal(world, parent, kind, at, dinos, animalKind(kind).temper);
}

eng::GameObject& placeAnimal(eng::World& world, eng::Transform* parent, AnimalKind kind,
                             Placement at, eng::GameObject* dinos, const AnimalTemper& temper) {
  const AnimalKindInfo& info = animalKind(kind);
  const vec3 size = standingSize(info);
  // The box is centred at half the height so that its bottom sits at the feet: a height of 2 puts
  // the centre at 1.
  eng::GameObject& animal =
      makeProp(world, parent, info.name, info.tag, at, {{0, size.y * 0.5f, 0}, size});
  buildLook(world, animal.transform(), kind, kAliveLook);
  buildDeadLook(world, animal, kind, size);
  addClips(animal, kind);
  // The object's sequence number picks one of three call variants, 0 to 2, so neighbours don't all
  // sound alike.
  addCall(animal, kind, static_cast<int>(animal.sequence() % 3));

  auto& roam = animal.addComponent<RoamAnim1>();
  roam.Animal1 = animal;
  roam.Dinos = dinos;
  roam.Animal1Speed = temper.speed;
  roam.TowardsDino = temper.towardsDino;
  roam.Is_ToFixAngle = temper.fixAngle;
  roam.Is_Hunt = temper.hunt;
  return animal;
}

}  // namespace content
