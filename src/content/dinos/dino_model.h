#pragma once
// One playable dinosaur model built from its look: a rig of part objects facing +X (body, neck,
// head, jaw, tail, tail tip, legs and arms) that the clips move, plus the points the game uses:
// camera points, muzzles, aiming points, the target point and the "Player"-tagged object.
//
// Rig paths (the clips address them): "Body", "Body/Neck", "Body/Neck/Head",
// "Body/Neck/Head/Jaw", "Body/Tail", "Body/Tail/TailTip", "LegL", "LegR" (bipeds, with
// "Body/ArmL", "Body/ArmR") or "LegFL", "LegFR", "LegBL", "LegBR" (quadrupeds).

#include <glm/glm.hpp>

#include "content/dinos/dino_kinds.h"
#include "engine/render/mesh.h"

namespace eng {
class GameObject;
class Transform;
class World;
}  // namespace eng

namespace content {

// Where the rig's joints sit for a look, shared by the model and its clips.
struct DinoRig {
  glm::vec3 body;      // body pivot, from the model root
  glm::vec3 neck;      // from the body
  glm::vec3 head;      // from the neck
  glm::vec3 jaw;       // from the head
  glm::vec3 tail;      // from the body
  glm::vec3 tailTip;   // from the tail
  glm::vec3 backHip;   // from the model root, +z side (legs mirror it)
  glm::vec3 frontHip;  // quadrupeds: from the model root; bipeds: arm joint from the body
};

DinoRig rigOf(const DinoLook& look);

// The rig's part objects of look `index` under `root`, at the rig paths above; returns the head.
eng::Transform& buildDinoRig(eng::World& world, eng::Transform& root, int index);

// The height over the ground of the point the follow camera trails ("CamLookAt"): over the
// dinosaur's head, so the view looks over its back. The camera points sit behind and above it.
inline constexpr float kCamTargetHeight = 9.0f;

// The model's rest pose in its parent's units (its own scale applied), from its meshes' bounds.
eng::Bounds modelBounds(const eng::GameObject& model);

// The model, hidden, under `parent`, carrying Dino_Obj and the animation player.
eng::GameObject& buildDinoModel(eng::World& world, eng::Transform& parent, int index);

}  // namespace content
