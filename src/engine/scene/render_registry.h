#pragma once
// The live drawable components of a world, by kind. Components enlist themselves while they are
// live (see enlist below); the render system reads the lists each frame.

#include "engine/scene/live_list.h"

namespace eng {

class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleEffect;
class SceneLighting;
class SpriteRenderer;
class World;

struct RenderRegistry {
  LiveList<Camera> cameras;
  LiveList<MeshRenderer> meshes;
  LiveList<LineRenderer> lines;
  LiveList<SpriteRenderer> sprites;
  LiveList<ParticleEffect> particles;
  LiveList<SceneLighting> lighting;
};

// The registry of the world's render system (the system is added on first use).
RenderRegistry& renderRegistry(World& world);

// Joins or leaves `component`'s list as it goes live or not.
template <class T>
void enlist(T& component, Enlisted<T>& slot, LiveList<T> RenderRegistry::*list, bool live) {
  if (live) {
    slot.join(renderRegistry(component.world()).*list, component);
  } else {
    slot.leave();
  }
}

}  // namespace eng
