/*
 * Turns a dinosaur look into a scaled hierarchy of mesh parts, with the points and clips that go
 * with it. Joint positions come from one calculation on the look, used by both the part builder
 * and the clips, so the two agree. The order of the build matters: the parts are placed first,
 * their bounds then give the scale that brings the model to its wanted height, and the points come
 * after that because some of them divide by the scale. Offsets are local to each part's parent,
 * with x forward, y up and z to the side.
 */
#include "content/dinos/dino_model.h"

#include <cmath>
#include <vector>

#include "content/dinos/dino_clips.h"
#include "content/dinos/dino_meshes.h"
#include "dino/dino_obj.h"
#include "engine/anim/animation.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/scene/mesh_renderer.h"

namespace content {

using dino_meshes::kTailDroop;
using DinoPart = dino_meshes::Part;
using glm::vec3;

namespace {

eng::GameObject& addPart(eng::World& world, eng::Transform& parent, const char* name, int species,
                         DinoPart part, vec3 at) {
  eng::GameObject& object = eng::createObject(world, name, &parent);
  object.transform().setLocalPosition(at);
  object.addComponent<eng::MeshRenderer>(dino_meshes::part(species, part));
  return object;
}

eng::GameObject& addPoint(eng::World& world, eng::Transform& parent, std::string name, vec3 at) {
  eng::GameObject& point = eng::createObject(world, std::move(name), &parent);
  point.transform().setLocalPosition(at);
  return point;
}

// Biped legs hang from the model root and arms from the body, so moving the body carries the arms
// but leaves the legs where they are. A quadruped's four legs all hang from the root. This matches
// the spaces in which rigOf gives the hips.
void addLegs(eng::World& world, eng::Transform& model, eng::Transform& body, const DinoLook& look,
             const DinoRig& rig, int species) {
  const vec3 mirror{1, 1, -1};
  if (look.biped) {
    addPart(world, model, "LegL", species, DinoPart::Leg, rig.backHip);
    addPart(world, model, "LegR", species, DinoPart::Leg, rig.backHip * mirror);
    addPart(world, body, "ArmL", species, DinoPart::FrontLeg, rig.frontHip);
    addPart(world, body, "ArmR", species, DinoPart::FrontLeg, rig.frontHip * mirror);
    return;
  }
  addPart(world, model, "LegFL", species, DinoPart::FrontLeg, rig.frontHip);
  addPart(world, model, "LegFR", species, DinoPart::FrontLeg, rig.frontHip * mirror);
  addPart(world, model, "LegBL", species, DinoPart::Leg, rig.backHip);
  addPart(world, model, "LegBR", species, DinoPart::Leg, rig.backHip * mirror);
}

// Camera points behind and above the dinosaur (the first is where the rig starts), the point
// the follow camera looks at (over its back), muzzles at the mouth, aiming points and the point
// its own shots aim at. The model is scaled, so points meant in world units are divided by its
// scale.
void addGamePoints(eng::World& world, eng::GameObject& model, eng::Transform& head,
                   const DinoLook& look, Dino_Obj& record) {
  eng::Transform& root = model.transform();
  // Read after standTall has set the scale; that scale is uniform, so y serves for every axis.
  const float toModel = 1.0f / root.localScale().y;
  const float top = look.legLength + look.body.y;
  const vec3 cameraSpots[] = {{-15, 5.5f, 0}, {-22, 9, 0}, {-10, 2, 0}, {-8, 12, 6}};
  for (int i = 0; i < 4; ++i) {
    // At scale 2 the first spot, {-15, 14.5, 0} once raised by 9, becomes {-7.5, 7.25, 0} here,
    // and the model's scale brings it back.
    const vec3 spot = (cameraSpots[i] + vec3(0, kCamTargetHeight, 0)) * toModel;
    record.CamPos.emplace_back(addPoint(world, root, "CamPos" + std::to_string(i), spot));
  }
  addPoint(world, root, "CamLookAt", {look.body.x * 0.15f, kCamTargetHeight * toModel, 0});
  const vec3 mouth{look.head.x * 1.05f, -look.head.y * 0.1f, 0};
  for (int i = 0; i < 3; ++i) {
    addPoint(world, head, "ShootPoint" + std::to_string(i),
             mouth + vec3(0, 0, 0.3f * static_cast<float>(i - 1)));
  }
  record.MyCannon.emplace_back(addPoint(world, head, "Cannon0", mouth));
  record.MyCannon.emplace_back(addPoint(world, root, "Cannon1", {look.body.x * 0.6f, top, 0}));
  record.MyCannon.emplace_back(addPoint(world, head, "Cannon2", mouth + vec3(0, 0, 0.3f)));
  // Only the 40 units ahead are converted; top is built from the look's sizes and so is already in
  // model units.
  record.TargetPoint = addPoint(world, root, "TargetPoint", {40 * toModel, top, 0});
  addPoint(world, root, "PlayerMark", {0, look.legLength, 0}).setTag("Player");
}

// Scales the model so that its highest point stands `height` above its feet.
void standTall(eng::GameObject& model, float height) {
  // The measured top includes the current scale, which is then replaced and not multiplied, so
  // this expects a model still at scale 1. A top of 4 and a height of 10 give 2.5. Without any
  // mesh the top is hugely negative and the scale is left alone.
  const float top = modelBounds(model).max.y;
  if (top > 0) model.transform().setLocalScale(vec3(height / top));
}

void addClips(eng::GameObject& model, const DinoLook& look, const DinoRig& rig) {
  auto& animation = model.addComponent<eng::Animation>();
  animation.addClip(idleClip(look, rig));
  animation.addClip(walkClip(look, rig));
  animation.addClip(runClip(look, rig));
}

}  // namespace

DinoRig rigOf(const DinoLook& d) {
  DinoRig rig;
  // Quadrupeds with long front legs get a higher body: back legs of 2 and front legs of 3 give
  // max(2, 2.7) = 2.7.
  const float hip = d.biped ? d.legLength : std::max(d.legLength, d.frontLegLength * 0.9f);
  rig.body = {0, hip + d.body.y * 0.2f, 0};
  rig.neck = {d.body.x * 0.45f, d.body.y * 0.2f, 0};
  const float pitch = glm::radians(d.neckPitch);
  rig.head = d.neckLength * vec3(std::cos(pitch), std::sin(pitch), 0);
  rig.jaw = {d.head.x * 0.05f, -d.head.y * 0.3f, 0};
  rig.tail = {-d.body.x * 0.45f, 0, 0};
  const float droop = glm::radians(kTailDroop);
  // The joint sits 60% along the tail. At 122 degrees from up, a tail of 10 puts it at about
  // {-5.1, -3.2, 0}, back and down.
  rig.tailTip = d.tailLength * 0.6f * vec3(-std::sin(droop), std::cos(droop), 0);
  // Legs stand out at the flanks, so from behind the dinosaur shows two (or four) of them.
  rig.backHip = d.biped
                    ? vec3(-d.body.x * 0.05f, d.legLength, d.body.z * 0.5f + d.legThickness * 0.3f)
                    : vec3(-d.body.x * 0.35f, d.legLength, d.body.z * 0.48f);
  rig.frontHip = d.biped ? vec3(d.body.x * 0.4f, -d.body.y * 0.15f, d.body.z * 0.5f)
                         : vec3(d.body.x * 0.35f, d.frontLegLength, d.body.z * 0.48f);
  return rig;
}

eng::Transform& buildDinoRig(eng::World& world, eng::Transform& root, int index) {
  const DinoLook& look = dinoLooks()[static_cast<std::size_t>(index)];
  const DinoRig rig = rigOf(look);
  eng::GameObject& body = addPart(world, root, "Body", index, DinoPart::Body, rig.body);
  eng::GameObject& neck = addPart(world, body.transform(), "Neck", index, DinoPart::Neck, rig.neck);
  eng::GameObject& head = addPart(world, neck.transform(), "Head", index, DinoPart::Head, rig.head);
  addPart(world, head.transform(), "Jaw", index, DinoPart::Jaw, rig.jaw);
  eng::GameObject& tail = addPart(world, body.transform(), "Tail", index, DinoPart::Tail, rig.tail);
  addPart(world, tail.transform(), "TailTip", index, DinoPart::TailTip, rig.tailTip);
  addLegs(world, root, body.transform(), look, rig, index);
  return head.transform();
}

eng::Bounds modelBounds(const eng::GameObject& model) {
  const glm::mat4 toModel = model.transform().worldToLocal();
  eng::Bounds bounds{vec3(1e9f), vec3(-1e9f)};
  std::vector<const eng::Transform*> open{&model.transform()};
  while (!open.empty()) {
    const eng::Transform* part = open.back();
    open.pop_back();
    // Children are queued before the mesh test, so parts below an object without a mesh still
    // count.
    for (const eng::Transform* child : part->children()) open.push_back(child);
    const auto* renderer = part->gameObject().getComponent<eng::MeshRenderer>();
    if (!renderer || !renderer->mesh()) continue;
    const eng::Bounds& own = renderer->mesh()->bounds;
    // Going through world space and back cancels the model's own transform and everything above
    // it, leaving the part's place in the model's space.
    const glm::mat4 place = toModel * part->localToWorld();
    // All eight corners are needed because a turned part can reach furthest at any of them; the
    // resulting box may be larger than the mesh itself.
    for (int corner = 0; corner < 8; ++corner) {
      const vec3 local = own.corner(corner);
      const vec3 at = vec3(place * glm::vec4(local, 1));
      bounds.min = glm::min(bounds.min, at);
      bounds.max = glm::max(bounds.max, at);
    }
  }
  const vec3 scale = model.transform().localScale();
  return {bounds.min * scale, bounds.max * scale};
}

// The index is used unchecked, so it must lie within dinoLooks().
eng::GameObject& buildDinoModel(eng::World& world, eng::Transform& parent, int index) {
  const DinoLook& look = dinoLooks()[static_cast<std::size_t>(index)];
  const DinoRig rig = rigOf(look);
  eng::GameObject& model = eng::createObject(world, std::string("Dino_") + look.name, &parent);
  model.setActive(false);  // the controller shows the selected one
  eng::Transform& root = model.transform();

  eng::Transform& head = buildDinoRig(world, root, index);
  standTall(model, look.height);

  auto& record = model.addComponent<Dino_Obj>();
  addGamePoints(world, model, head, look, record);
  addClips(model, look, rig);
  return model;
}

}  // namespace content
