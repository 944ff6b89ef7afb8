/*
 * Assembles the props that react when hit: hydrants, explosive and pick-up boxes, floating orbs
 * and debris. The functions here create the object, its collider and its effect objects, and then
 * hand those to the game components through their public fields; the reaction itself is left to
 * the components. Effects are built together with the prop and hang on it, so a blast only has to
 * be switched on. Both kinds of box share one body and one component and differ in the fields that
 * are filled in.
 */
#include "content/city/explosive_props.h"

#include "content/city/prop_meshes.h"
#include "dino/apply_force_obj.h"
#include "dino/barrel_blast.h"
#include "dino/hit_rdx.h"
#include "dino/hit_rdx_touch.h"
#include "dino/shake_on_show.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/mesh_renderer.h"

namespace content {

using eng::vec3;

namespace {

// A hydrant's blast reads from the follow camera over a giant's back.
constexpr float kHydrantBlastSize = 3.0f;

// The marker that floats over a live explosive.
eng::GameObject& addMarker(eng::World& world, eng::GameObject& prop, float height) {
  eng::GameObject& marker =
      addVariant(world, prop, "BlastMarker", meshes::blastMarker(), true, {0, height, 0});
  marker.getComponent<eng::MeshRenderer>()->setEmissive(0.8f);
  return marker;
}

eng::GameObject& addBlast(eng::World& world, eng::GameObject& prop, float size) {
  eng::GameObject& blast =
      addEffect(world, prop, "BlastEffect", explosionLook(size), false, {0, 0.8f, 0});
  // The smoke hangs on the blast and is made active by itself, so switching on the blast brings
  // the smoke along.
  addEffect(world, blast, "Smoke", smokeLook(size), false, {0, 0.5f, 0}).setActive(true);
  return blast;
}

// A burst hydrant: the blast, then water shooting up for a few seconds where it stood.
eng::GameObject& addHydrantBlast(eng::World& world, eng::GameObject& hydrant) {
  eng::GameObject& blast = addBlast(world, hydrant, kHydrantBlastSize);
  blast.addComponent<ShakeOnShow>().Strength = 0.7f;
  eng::GameObject& water = addEffect(world, blast, "Water", waterLook(), false, {0, 0, 0});
  // Relies on addEffect putting a ParticleEffect on the object it returns; the pointer is not
  // checked.
  auto& jet = *water.getComponent<eng::ParticleEffect>();
  // Twenty bursts 0.15 apart keep the water going for about 3 seconds. They are set before the jet
  // is made active.
  jet.setBursts(20);
  jet.setBurstInterval(0.15f);
  water.setActive(true);
  return blast;
}

// A box on a body that rests on the ground: Hit_Rdx boxes carry their own body.
eng::GameObject& makeBodyBox(eng::World& world, eng::Transform* parent, std::string name,
                             std::string tag, Placement at, const eng::MeshRef& mesh) {
  eng::GameObject& box = eng::createObject(world, std::move(name), parent);
  box.setTag(std::move(tag));
  // Callers give the point on the ground, and the box's origin goes half a unit above it. Offsets
  // of markers and effects count from that raised origin: a marker at 1.6 floats 2.1 above the
  // given point.
  box.transform().setLocalPosition(at.position + vec3(0, 0.5f, 0));
  box.transform().setLocalEulerAngles({0, at.yaw, 0});
  addMesh(box, mesh);
  box.addComponent<eng::BoxCollider>();
  box.addComponent<eng::Rigidbody>().setMass(5);
  return box;
}

}  // namespace

eng::GameObject& placeHydrant(eng::World& world, eng::Transform* parent, Placement at) {
  eng::GameObject& hydrant = makeMeshProp(world, parent, "Hydrant", "Hydrant", at,
                                          {{0, 0.6f, 0}, {0.8f, 1.2f, 0.8f}}, meshes::hydrant());
  auto& blast = hydrant.addComponent<BarrelBlast>();
  // BarrelBlast gets the hydrant's own renderer, the blast and the marker here. A new effect for
  // the hydrant belongs under the blast, so that it appears with it.
  blast.myobj = hydrant.getComponent<eng::MeshRenderer>();
  blast.BlastEffect = addHydrantBlast(world, hydrant);
  blast.DestroyBlasterArrow = addMarker(world, hydrant, 2.2f);
  return hydrant;
}

eng::GameObject& placeRdxBox(eng::World& world, eng::Transform* parent, Placement at) {
  eng::GameObject& box = makeBodyBox(world, parent, "RdxBox", "rdxBox", at, meshes::rdxBox());
  auto& rdx = box.addComponent<Hit_Rdx>();
  rdx.DestroyBlasterArrow = addMarker(world, box, 1.6f);
  rdx.blastParticle = addBlast(world, box, 2.0f);
  // The shake sits on the blast object, not on the box, so it goes with the blast being shown. The
  // blast must be assigned on the line before, since it is reached through that field.
  rdx.blastParticle->addComponent<ShakeOnShow>().Strength = 0.8f;
  rdx.objectBlastMaterial.color = {0.15f, 0.12f, 0.1f, 1};
  box.addComponent<HitRdxTouch>();
  return box;
}

eng::GameObject& placePickupBox(eng::World& world, eng::Transform* parent, PickupKind kind,
                                Placement at) {
  eng::GameObject& box =
      makeBodyBox(world, parent, "PickupBox", "Untagged", at, meshes::pickupBox());
  auto& rdx = box.addComponent<Hit_Rdx>();
  // Exactly one of the three flags is true for a given kind. A new kind needs its own flag here,
  // or the box would carry none.
  rdx.IsHelath_obj = kind == PickupKind::Health;
  rdx.IsCoins_obj = kind == PickupKind::Coins;
  rdx.IsLivesEnergy_obj = kind == PickupKind::Energy;
  // A pick-up gets a sparkle in place of the blast and marker of an explosive box, and its tag
  // differs from "rdxBox" too.
  rdx.ObjParticle = addEffect(world, box, "PickupSparkle", sparksLook(), false, {0, 0.5f, 0});
  box.addComponent<HitRdxTouch>();
  return box;
}

eng::GameObject& placeBreath(eng::World& world, eng::Transform* parent, Placement at) {
  Placement raised = at;
  // Lifts a copy of the placement, so callers pass a ground point as for other props. From a lot
  // at 0.16 the orb's middle ends up at 1.76.
  raised.position.y += 1.6f;
  eng::GameObject& orb = makeMeshProp(world, parent, "Breath", "breath", raised,
                                      {{0, 0, 0}, {1.4f, 1.4f, 1.4f}}, meshes::breathOrb());
  orb.getComponent<eng::MeshRenderer>()->setEmissive(0.6f);
  return orb;
}

eng::GameObject& addDebris(eng::World& world, eng::GameObject& parent, std::string name,
                           const eng::MeshRef& mesh, vec3 offset) {
  eng::GameObject& piece = eng::createObject(world, std::move(name), &parent.transform());
  piece.transform().setLocalPosition(offset);
  addMesh(piece, mesh);
  // Only the size is taken from the mesh, not the middle of its bounds, so the box fits a mesh
  // that is modelled around its own origin. The mesh must not be null.
  piece.addComponent<eng::BoxCollider>().setSize(mesh->bounds.max - mesh->bounds.min);
  auto& body = piece.addComponent<eng::Rigidbody>();
  body.setKinematic(true);  // still until thrown
  body.setMass(2);
  // The component gets the body it is to throw, so the body has to be added first.
  piece.addComponent<ApplyForce_obj>().obj = body;
  return piece;
}

}  // namespace content
