#pragma once
// The few steps every prop prefab shares: a tagged object with a box collider and no body (the
// contact table gives props a body on their first knock), a shared mesh, child variants that
// the contact table switches, and particle effects that wait hidden until they are shown.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/particle_effect.h"

namespace eng {
class World;
class MeshRenderer;
}  // namespace eng

namespace content {

// Where a prop stands: on the ground at `position`, turned `yaw` degrees about up.
struct Placement {
  eng::vec3 position{0};
  float yaw = 0;
};

// A collider box in the prop's own space.
struct ColliderBox {
  eng::vec3 centre{0, 0.5f, 0};
  eng::vec3 size{1};
};

// Builds a mesh once and hands out the same one to every caller, so the renderer instances it.
template <class Build>
const eng::MeshRef& sharedMesh(Build build) {
  static const eng::MeshRef mesh = build();
  return mesh;
}

// A tagged prop with its box collider; no mesh, no body.
eng::GameObject& makeProp(eng::World& world, eng::Transform* parent, std::string name,
                          std::string tag, Placement at, ColliderBox box);

// A tagged prop with its mesh on the object itself.
eng::GameObject& makeMeshProp(eng::World& world, eng::Transform* parent, std::string name,
                              std::string tag, Placement at, ColliderBox box,
                              const eng::MeshRef& mesh);

eng::MeshRenderer& addMesh(eng::GameObject& object, const eng::MeshRef& mesh);

// A child carrying a mesh (an intact or wrecked variant, a marker), shown or hidden.
eng::GameObject& addVariant(eng::World& world, eng::GameObject& parent, std::string name,
                            const eng::MeshRef& mesh, bool shown, eng::vec3 offset = eng::vec3(0));

// A child effect, hidden; it plays each time it is shown.
eng::GameObject& addEffect(eng::World& world, eng::GameObject& parent, std::string name,
                           const eng::ParticleLook& look, bool loop, eng::vec3 offset);

// Effect looks shared by the props.
eng::ParticleLook fireLook(float size = 1);
eng::ParticleLook smokeLook(float size = 1);
eng::ParticleLook explosionLook(float size = 1);
eng::ParticleLook sparksLook();
eng::ParticleLook waterLook();  // a jet of water straight up
eng::ParticleLook glassLook();

}  // namespace content
