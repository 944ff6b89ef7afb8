/*
 * Measures squared distance from the main camera against its squared far plane, using one camera
 * snapshot shared by all callers.
 */
#include "ambient/view_range.h"

#include <cstdint>

#include "engine/core/current_world.h"
#include "engine/core/game_object.h"
#include "engine/core/world_handle.h"
#include "engine/scene/camera.h"

namespace ambient {

namespace {

struct View {
  const eng::World* world = nullptr;
  std::uint64_t frame = ~0ull;
  bool known = false;
  eng::vec3 eye{0};
  float farSquared = 0;
};

const View& currentView() {
  static View view;
  eng::World& world = eng::world();
  const std::uint64_t frame = eng::timeOf(world).frameCount();
  // The snapshot is keyed by world and frame, so a camera that moves after the frame's first query
  // is seen only in the next frame.
  if (view.world == &world && view.frame == frame) return view;
  view.world = &world;
  view.frame = frame;
  const eng::Camera* camera = eng::mainCamera(world);
  view.known = camera != nullptr;
  if (camera) {
    view.eye = camera->transform().position();
    view.farSquared = camera->farClipPlane() * camera->farClipPlane();
  }
  return view;
}

}  // namespace

bool beyondView(eng::vec3 position) {
  const View& view = currentView();
  // Without a main camera, no position counts as beyond view.
  if (!view.known) return false;
  const eng::vec3 d = position - view.eye;
  return glm::dot(d, d) > view.farSquared;
}

}  // namespace ambient
