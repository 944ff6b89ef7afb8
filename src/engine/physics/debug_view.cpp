/*
 * Walks the collider slots and turns each live, enabled one into plain drawing data: boxes as
 * centre, half extents and rotation, other kinds as world-space triangles. The colour follows from
 * the kind, which is worked out afresh from the body's current state on every call.
 */
#include "engine/physics/debug_view.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_state.h"

namespace eng {

namespace {

DebugKind kindOf(const PhysicsWorld::State& s, const ColliderRecord& collider) {
  // Tested first, so a trigger carried by a body still shows as a trigger.
  if (collider.trigger) return DebugKind::Trigger;
  const BodyRecord* body = s.find(collider.body);
  if (!body) return DebugKind::Static;
  if (body->settings.kinematic) return DebugKind::Kinematic;
  return body->rigid->isActive() ? DebugKind::Dynamic : DebugKind::Sleeping;
}

}  // namespace

vec4 debugColour(DebugKind kind) {
  switch (kind) {
    case DebugKind::Static:
      return {0.6f, 0.6f, 0.6f, 1};
    case DebugKind::Kinematic:
      return {0.3f, 0.5f, 1.0f, 1};
    case DebugKind::Dynamic:
      return {0.2f, 1.0f, 0.3f, 1};
    case DebugKind::Sleeping:
      return {0.1f, 0.5f, 0.15f, 1};
    case DebugKind::Trigger:
      return {1.0f, 0.8f, 0.1f, 0.5f};
  }
  return vec4(1);
}

DebugView PhysicsWorld::debugView() const {
  const State& s = *state_;
  DebugView view;
  for (std::uint32_t slot = 0; slot < s.colliders.size(); ++slot) {
    const ColliderRecord& collider = s.colliders[slot];
    if (!collider.alive || !collider.enabled) continue;
    const DebugKind kind = kindOf(s, collider);
    const btTransform frame = s.shapeFrame(collider);
    const vec3 scale = s.effectiveScale(collider);
    if (collider.kind == ColliderKind::Box) {
      // A mirrored scale must not give negative extents: size 2 with scale -3 becomes a half
      // extent of 3.
      view.boxes.push_back({toGlm(frame.getOrigin()), glm::abs(collider.size * scale) * 0.5f,
                            toGlm(frame.getRotation()), debugColour(kind), kind,
                            s.colliderId(slot)});
      continue;
    }
    DebugMesh mesh{{}, debugColour(kind), kind, s.colliderId(slot)};
    mesh.triangles.reserve(collider.mesh->indices.size());
    // Shared vertices are repeated per index, and scale is applied before the frame turns and
    // moves them.
    for (std::uint32_t index : collider.mesh->indices)
      mesh.triangles.push_back(toGlm(frame * toBt(collider.mesh->vertices[index] * scale)));
    view.meshes.push_back(std::move(mesh));
  }
  return view;
}

}  // namespace eng
