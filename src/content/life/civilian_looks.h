#pragma once
// The civilians' looks and their part meshes. A civilian stands 1.8 units tall, faces +Z, and is
// built from parts that the clips move: "Body" (the whole figure, pivot at the feet),
// "Body/Hips" (pelvis, torso and head in one mesh), the arms "Body/Hips/ArmL" and "ArmR" (pivot
// at the shoulder) and the legs "Body/Hips/LegL" and "LegR" (pivot at the hip). Five meshes a
// person keep the renderer's and the animation's work small in a crowd.

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace content {

struct CivilianLook {
  glm::vec4 skin;
  glm::vec4 shirt;
  glm::vec4 trousers;
  glm::vec4 hair;
  bool skirt;
  bool hat;
  bool longHair;
};

inline constexpr int kCivilianLookCount = 12;
const CivilianLook& civilianLook(int index);  // any index, wrapped

// Joint heights above the feet and offsets, shared by the model and its clips.
namespace civilian_rig {
inline constexpr float kHip = 0.92f;
inline constexpr float kTorso = 0.12f;     // torso base above the hips
inline constexpr float kHead = 0.70f;      // head base above the hips
inline constexpr float kShoulder = 0.64f;  // shoulders above the hips
inline constexpr float kShoulderWidth = 0.24f;
inline constexpr float kLegSpread = 0.1f;
}  // namespace civilian_rig

namespace civilian_meshes {

enum class Part { Trunk, Arm, Leg };
const eng::MeshRef& part(int look, Part which);

}  // namespace civilian_meshes
}  // namespace content
