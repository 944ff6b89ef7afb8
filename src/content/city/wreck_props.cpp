/*
 * Builds the props that change when they are hit, each as a tagged object with a collider and
 * children in a fixed order. A place function makes the prop first, then its switched children,
 * then any bump feedback, because later children must not shift the indices of the earlier ones.
 * Burning props carry their intact mesh themselves and share one helper for the wreck, while the
 * electric box and the dumpster hold both states as children. The wreck's effects are switched on
 * beneath a hidden parent, so showing that one child starts the whole scene.
 */
#include "content/city/wreck_props.h"

#include "content/city/explosive_props.h"
#include "content/city/prop_meshes.h"
#include "content/sounds/city_sounds.h"
#include "dino/bump_feedback.h"
#include "dino/shake_on_show.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"
#include "opponents/rubble_collider.h"

namespace content {

using eng::vec3;

namespace {

constexpr float kSlabHeight = 0.2f;  // as low as a tank's wreck

// A wrecked and an intact variant as children 0 and 1, the wreck hidden.
void addWreckAndIntact(eng::World& world, eng::GameObject& prop, const eng::MeshRef& wrecked,
                       const eng::MeshRef& intact, const eng::ParticleLook& burst) {
  // The wreck has to be added before the intact body, since the children are addressed by index
  // and not by name.
  eng::GameObject& wreck = addVariant(world, prop, "Wrecked", wrecked, false);
  // The effect's own switch is on, but the hidden wreck above it keeps it from showing until the
  // wreck is shown.
  addEffect(world, wreck, "Burst", burst, false, {0, 1.0f, 0}).setActive(true);
  addEffect(world, wreck, "Smoke", smokeLook(0.6f), true, {0, 1.0f, 0}).setActive(true);
  addVariant(world, prop, "Intact", intact, true);
}

// After the variants: sparks and a clang for when the dinosaur runs into it and it holds.
void addBumpFeedback(eng::World& world, eng::GameObject& prop, float height) {
  // The component keeps pointers to two new children of the prop. Unlike the wreck's effects, the
  // sparks are not switched on here.
  auto& bump = prop.addComponent<BumpFeedback>();
  bump.Sparks = addEffect(world, prop, "BumpSparks", sparksLook(), false, {0, height, 0});
  bump.Clang = sounds::makeSoundObject(world, &prop.transform(), "Clang", sounds::clang())
                   .getComponent<eng::AudioSource>();
}

// Shown with the wreck: the prop's box sinks to a low slab over the same ground, so the giant
// steps over the burnt shell as over a tank's wreck instead of being held by it.
void addSlab(const eng::GameObject& prop, eng::GameObject& wreck) {
  // Reads the collider that the prop was made with, so the prop must have it by now. Without a box
  // there is nothing to flatten and the wreck gets no slab.
  const auto* box = prop.getComponent<eng::BoxCollider>();
  if (!box) return;
  auto& slab = wreck.addComponent<RubbleCollider>();
  // Keeps x and z and puts the bottom at y = 0. The oil tanker's box, centre (-0.5, 1.6, 0) and
  // size (9.0, 3.2, 2.4), gives centre (-0.5, 0.1, 0) and size (9.0, 0.2, 2.4).
  slab.RubbleCentre = {box->center().x, kSlabHeight * 0.5f, box->center().z};
  slab.RubbleSize = {box->size().x, kSlabHeight, box->size().z};
}

// The rotor turning once a second about its hub.
eng::ClipPtr wreckRotorSpin() {
  // Built once and shared by every fan.
  static const eng::ClipPtr clip = [] {
    auto spin = std::make_shared<eng::AnimationClip>("Spin", eng::WrapMode::Loop);
    eng::ClipTrack& track = spin->track("Rotor");
    // Five keys, at 0, 0.25, 0.5, 0.75 and 1 second, go from 0 to -360 degrees. The last pose
    // equals the first, so the loop has no jump, and steps of 90 stay below half a turn, which
    // leaves no doubt about the direction between two keys.
    for (int i = 0; i <= 4; ++i)
      track.eulerKey(0.25f * static_cast<float>(i), {0, 0, -90.0f * static_cast<float>(i)});
    return eng::ClipPtr(spin);
  }();
  return clip;
}

}  // namespace

// Call it before anything else adds a child to the prop, so that the wreck becomes child 0. The
// wreck is returned so that a caller can hang more on it, as the oil tanker does with its blast.
eng::GameObject& addBurningWreck(eng::World& world, eng::GameObject& prop, vec3 bodySize,
                                 float fireSize) {
  eng::GameObject& wreck =
      addVariant(world, prop, "Wrecked", meshes::scorchedWreck(bodySize), false);
  addEffect(world, wreck, "Fire", fireLook(fireSize), true, {0, bodySize.y * 0.8f, 0})
      .setActive(true);
  addEffect(world, wreck, "Smoke", smokeLook(fireSize), true, {0, bodySize.y, 0}).setActive(true);
  // The two pieces start at roof height on either side of the middle: for a car of 4.2 by 1.9, at
  // x = 1.26 and -1.26, y = 1.9.
  addDebris(world, wreck, "Debris1", meshes::debrisChunk(), {bodySize.x * 0.3f, bodySize.y, 0});
  addDebris(world, wreck, "Debris2", meshes::debrisChunk(), {-bodySize.x * 0.3f, bodySize.y, 0});
  addSlab(prop, wreck);
  return wreck;
}

eng::GameObject& placeElectricBox(eng::World& world, eng::Transform* parent, Placement at) {
  eng::GameObject& box = makeProp(world, parent, "ElectricBox", "Electric_Boxes", at,
                                  {{0, 0.9f, 0}, {1.6f, 1.8f, 0.9f}});
  addWreckAndIntact(world, box, meshes::electricBoxWrecked(), meshes::electricBoxIntact(),
                    sparksLook());
  addBumpFeedback(world, box, 1.2f);
  return box;
}

eng::GameObject& placeDumpster(eng::World& world, eng::Transform* parent, Placement at) {
  eng::GameObject& dumpster =
      makeProp(world, parent, "Dumpster", "Dumpster", at, {{0, 0.75f, 0}, {2.2f, 1.5f, 1.3f}});
  addWreckAndIntact(world, dumpster, meshes::dumpsterWrecked(), meshes::dumpsterIntact(),
                    explosionLook(0.6f));
  addBumpFeedback(world, dumpster, 1.0f);
  return dumpster;
}

eng::GameObject& placeHomeContainer(eng::World& world, eng::Transform* parent, Placement at) {
  eng::GameObject& home = makeMeshProp(world, parent, "HomeContainer", "Home_Container", at,
                                       {{0, 1.6f, 0}, {7.2f, 3.2f, 3.0f}}, meshes::homeContainer());
  // The shell follows the walls, 7.0 by 2.8, and not the wider collider. The slab is cut from the
  // collider, so it measures 7.2 by 3.0.
  addBurningWreck(world, home, {7.0f, 3.1f, 2.8f}, 1.4f);
  return home;
}

eng::GameObject& placeCar(eng::World& world, eng::Transform* parent, CarKind kind, int paint,
                          Placement at) {
  const bool isVan = kind == CarKind::Van;
  // Paint matters for sedans alone. All three calls return references to shared meshes, so nothing
  // is copied here.
  const eng::MeshRef& mesh = kind == CarKind::Sedan  ? meshes::car(paint)
                             : kind == CarKind::Taxi ? meshes::taxi()
                                                     : meshes::van();
  const vec3 size = isVan ? vec3(5.2f, 2.6f, 2.0f) : vec3(4.2f, 1.9f, 1.9f);
  // A taxi goes by the name "Car" too; the tag is the same for all three kinds. Half the height as
  // centre stands the box on the ground.
  eng::GameObject& car = makeMeshProp(world, parent, isVan ? "Van" : "Car", "Vehicle", at,
                                      {{0, size.y * 0.5f, 0}, size}, mesh);
  addBurningWreck(world, car, size, 1.0f);
  return car;
}

eng::GameObject& placeBoat(eng::World& world, eng::Transform* parent, Placement at) {
  eng::GameObject& boat = makeMeshProp(world, parent, "Boat", "boat", at,
                                       {{0, 1.2f, 0}, {7.5f, 2.4f, 2.8f}}, meshes::boat());
  addBurningWreck(world, boat, {7.0f, 2.2f, 2.7f}, 1.2f);
  return boat;
}

eng::GameObject& placeSchoolAsset(eng::World& world, eng::Transform* parent, SchoolKind kind,
                                  Placement at) {
  const bool bus = kind == SchoolKind::Bus;
  const vec3 size = bus ? vec3(9.6f, 2.8f, 2.5f) : vec3(4.0f, 1.6f, 1.4f);
  eng::GameObject& asset =
      makeMeshProp(world, parent, bus ? "SchoolBus" : "PlaySlide", "schoolAsset", at,
                   {{0, size.y * 0.5f, 0}, size}, bus ? meshes::schoolBus() : meshes::playSlide());
  addBurningWreck(world, asset, size, bus ? 1.3f : 0.6f);
  return asset;
}

eng::GameObject& placeBusStation(eng::World& world, eng::Transform* parent, Placement at) {
  eng::GameObject& station =
      makeMeshProp(world, parent, "BusStation", "busstation", at,
                   {{0, 1.4f, 0.3f}, {5.0f, 2.8f, 1.6f}}, meshes::busStation());
  // No mesh here: this wreck consists of effects alone, with no burnt shell and no slab.
  eng::GameObject& wreck = addVariant(world, station, "Wrecked", nullptr, false);
  addEffect(world, wreck, "Glass", glassLook(), false, {0, 1.5f, 0.9f}).setActive(true);
  addEffect(world, wreck, "Blast", explosionLook(0.8f), false, {0, 1.2f, 0}).setActive(true);
  addEffect(world, wreck, "Smoke", smokeLook(0.8f), true, {0, 2.0f, 0}).setActive(true);
  return station;
}

eng::GameObject& placeOilTanker(eng::World& world, eng::Transform* parent, Placement at) {
  eng::GameObject& tanker =
      makeMeshProp(world, parent, "OilTanker", "OilTanker", at,
                   {{-0.5f, 1.6f, 0}, {9.0f, 3.2f, 2.4f}}, meshes::oilTanker());
  eng::GameObject& wreck = addBurningWreck(world, tanker, {9.0f, 3.1f, 2.4f}, 2.0f);
  // addComponent returns the component, so gameObject() steps back to the effect before it is
  // switched on. The shake component is therefore in place by then.
  addEffect(world, wreck, "Blast", explosionLook(2.0f), false, {0, 2.0f, 0})
      .addComponent<ShakeOnShow>()
      .gameObject()
      .setActive(true);
  // Comes after the wreck, which must stay child 0.
  addBumpFeedback(world, tanker, 1.6f);
  return tanker;
}

eng::GameObject& placeFan(eng::World& world, eng::Transform* parent, Placement at) {
  eng::GameObject& fan =
      makeProp(world, parent, "Fan", "Fan", at, {{0, 1.9f, 0}, {1.6f, 3.8f, 1.6f}});
  addVariant(world, fan, "Stand", meshes::fanStand(), true);
  // The offset puts the child's origin at the hub, so turning the child spins the blades in place.
  addVariant(world, fan, "Rotor", meshes::fanRotor(), true, {0, 3.2f, -0.5f});
  auto& spin = fan.addComponent<eng::Animation>();
  spin.setDrawnOnly(true);  // the rotor is only drawn
  // The animation sits on the fan while the clip's track is called "Rotor", so that name must
  // match the child's name above.
  spin.addClip(wreckRotorSpin());
  return fan;
}

}  // namespace content
