/*
 * Registers two providers with the scene renderer, which fill the DebugDraw they are given from
 * the physics and navigation state at that moment. Navigation triangles are first gathered by
 * area, so that each area is drawn with one call in its own colour.
 */
#include "app/debug_view.h"

#include <array>
#include <vector>

#include "engine/core/world_handle.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/debug_draw.h"
#include "engine/scene/scene_render_system.h"

namespace app {
namespace {

// Area colours of the navigation mesh: sidewalk, road, park, then the rest.
eng::vec4 areaColour(int area) {
  static const std::array<eng::vec4, 4> colours{{{0.9f, 0.9f, 0.3f, 0.35f},
                                                 {0.3f, 0.6f, 1.0f, 0.35f},
                                                 {0.3f, 1.0f, 0.4f, 0.35f},
                                                 {1.0f, 0.5f, 0.9f, 0.35f}}};
  // Areas 1 to 3 use slots 0 to 2; 0, negative numbers and 4 upwards share slot 3.
  return colours[static_cast<std::size_t>(area > 0 && area < 4 ? area - 1 : 3)];
}

void drawColliders(eng::World& world, eng::DebugDraw& draw) {
  const eng::DebugView view = eng::PhysicsSystem::of(world).physics().debugView();
  for (const eng::DebugBox& box : view.boxes) {
    draw.box(box.centre, box.halfExtents, box.rotation, box.colour);
  }
  for (const eng::DebugMesh& mesh : view.meshes) draw.triangles(mesh.triangles, mesh.colour);
}

void drawNavMesh(eng::World& world, eng::DebugDraw& draw) {
  const auto* nav = eng::systemOf<eng::NavSystem>(world);
  if (!nav) return;
  std::array<std::vector<eng::vec3>, 4> byArea;
  for (const eng::NavDebugTriangle& t : nav->mesh().debugTriangles()) {
    // Must use the same slots as areaColour, or triangles would take another area's colour.
    auto& corners = byArea[static_cast<std::size_t>(t.area > 0 && t.area < 4 ? t.area - 1 : 3)];
    corners.insert(corners.end(), {t.a, t.b, t.c});
  }
  // Slot i is passed on as area i + 1; slot 3 becomes area 4, which areaColour maps back to slot
  // 3.
  for (std::size_t i = 0; i < byArea.size(); ++i) {
    if (!byArea[i].empty()) draw.triangles(byArea[i], areaColour(static_cast<int>(i) + 1));
  }
}

}  // namespace

void addDebugViewProviders(eng::World& world) {
  eng::SceneRenderSystem& scene = eng::SceneRenderSystem::of(world);
  scene.addDebugProvider([&world](eng::DebugDraw& draw) { drawColliders(world, draw); });
  scene.addDebugProvider([&world](eng::DebugDraw& draw) { drawNavMesh(world, draw); });
}

}  // namespace app
