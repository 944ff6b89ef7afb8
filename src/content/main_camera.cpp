/*
 * Creates the tagged camera object for a scene and returns it, so that the caller can add more
 * components; position and angles are set before the camera component is added.
 */
#include "content/main_camera.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/scene/camera.h"

namespace content {

eng::GameObject& addMainCamera(eng::World& world, eng::vec3 position, eng::vec3 eulerAngles) {
  eng::GameObject& camera = eng::createObject(world, "Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition(position);
  camera.transform().setEulerAngles(eulerAngles);
  camera.addComponent<eng::Camera>();
  return camera;
}

}  // namespace content
