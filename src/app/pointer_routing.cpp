/*
 * Connects pointers that the UI layer hands on to the 3D world. One handler is installed on the UI
 * system; on a press it casts a ray from the main camera, remembers the object hit under the
 * pointer's id, and calls the pointer hook of that object's behaviours. Drags and the release look
 * the object up by id instead of casting again, so they reach it even when the pointer has moved
 * off its collider.
 */
#include "app/pointer_routing.h"

#include <unordered_map>

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/camera.h"
#include "engine/ui/ui_system.h"

namespace app {
namespace {

constexpr float kPointerReach = 2000.0f;

using Hook = void (*eng::BehaviourClass::*)(eng::Behaviour&, const eng::PointerEvent&);

// `hook` selects which of a behaviour class's pointer callbacks runs, so press, drag and release
// share this loop over the object's behaviours.
void dispatch(eng::World& world, eng::GameObject& object, Hook hook,
              const eng::PointerEvent& event) {
  for (eng::Behaviour* behaviour : object.getComponents<eng::Behaviour>()) {
    eng::dispatchPointer(world, *behaviour, hook, event);
  }
}

// Null when there is no main camera or the ray meets nothing within kPointerReach; the press is
// then dropped.
eng::GameObject* objectUnder(eng::World& world, eng::vec2 screen) {
  eng::Camera* camera = eng::mainCamera(world);
  if (!camera) return nullptr;
  const eng::Ray ray = camera->screenPointToRay(screen);
  const auto hit = eng::PhysicsSystem::of(world).raycast(ray.origin, ray.direction, kPointerReach);
  return hit ? hit->object : nullptr;
}

}  // namespace

void routePointersToColliders(eng::World& world) {
  auto* ui = eng::systemOf<eng::ui::UiSystem>(world);
  if (!ui) return;
  // The object each pointer pressed, by pointer id; drags and the release go there.
  auto pressed = std::make_shared<std::unordered_map<int, eng::Ref<eng::GameObject>>>();
  // The handler keeps `world` by reference, so it must not run after the world is gone; the map is
  // shared with the handler and lives as long as it does.
  ui->setWorldPointerHandler([&world, pressed](const eng::ui::WorldPointer& pointer) {
    const eng::PointerEvent event{pointer.pointerId, pointer.canvas, pointer.delta};
    switch (pointer.phase) {
      case eng::ui::WorldPointerPhase::Down:
        if (eng::GameObject* object = objectUnder(world, pointer.screen)) {
          (*pressed)[pointer.pointerId] = *object;
          dispatch(world, *object, &eng::BehaviourClass::onPointerDown, event);
        }
        break;
      case eng::ui::WorldPointerPhase::Drag:
        if (auto found = pressed->find(pointer.pointerId); found != pressed->end()) {
          // The object may have been destroyed since the press; the reference then gives null and
          // the event goes nowhere.
          if (eng::GameObject* object = found->second.get()) {
            dispatch(world, *object, &eng::BehaviourClass::onPointerDrag, event);
          }
        }
        break;
      case eng::ui::WorldPointerPhase::Up:
        if (auto found = pressed->find(pointer.pointerId); found != pressed->end()) {
          if (eng::GameObject* object = found->second.get()) {
            dispatch(world, *object, &eng::BehaviourClass::onPointerUp, event);
          }
          // The release ends the press even if its object is gone, so later drags with this id
          // find nothing until a new press.
          pressed->erase(found);
        }
        break;
    }
  });
}

}  // namespace app
