/*
 * Builds and steps the world that the camera tests run in. SetUp makes a fresh world with input,
 * physics and tweens, and TearDown drops it. A test then calls dinosaur(), which fills root and
 * model, and followRig(), which reads both to wire the rig and look up its camera components. The
 * raw pointers kept in the fixture refer to objects owned by that world, so they are good only
 * until it is reset.
 */
#include "camera_scene.h"

#include "camera/cam_script.h"
#include "camera/camera_smooth_follow_with_rotation.h"
#include "camera/follow_lens.h"
#include "camera/see_through.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/tween/tweens.h"

namespace cam::test {

void CameraScene::SetUp() {
  eng::setLogEcho(false);
  eng::clearLog();
  world = eng::makeWorld();
  input = &eng::addSystem(*world, std::make_unique<eng::InputSystem>());
  eng::PhysicsSystem::of(*world);
  eng::tween::install(*world);
}

void CameraScene::TearDown() {
  world.reset();
}

// Each pass advances the world by the same fixed step, so results don't depend on real time; a
// count of zero or less does nothing.
void CameraScene::frames(int count) {
  for (int i = 0; i < count; ++i) eng::frame(*world, kFrame);
}

eng::GameObject& CameraScene::dinosaur(eng::vec3 at, float yaw,
                                       const std::vector<eng::vec3>& points) {
  root = &eng::createObject(*world, "DinoPlayer");
  root->transform().setPosition(at);
  root->transform().setEulerAngles({0, yaw, 0});
  // The body box the opponents and the camera see, longer along the heading.
  auto& body =
      eng::createObject(*world, "Dino", &root->transform()).addComponent<eng::BoxCollider>();
  // With this centre and size the box runs from y = 0 to 6, x = -3 to 3 and z = -1.5 to 1.5, so
  // the root's origin lies at the feet.
  body.setCenter({0, 3, 0});
  body.setSize({6, 6, 3});
  model = &eng::createObject(*world, "Dino_Test", &root->transform());
  auto& record = model->addComponent<Dino_Obj>();
  for (std::size_t i = 0; i < points.size(); ++i) {
    eng::GameObject& point =
        eng::createObject(*world, "CamPos" + std::to_string(i), &model->transform());
    point.transform().setLocalPosition(points[i]);
    // Order matters: entry i of the record is the object named "CamPos" + i, and a shorter list
    // simply leaves the later points out.
    record.CamPos.emplace_back(point);
  }
  for (int i = 0; i < 3; ++i) {
    record.MyCannon.emplace_back(
        eng::createObject(*world, "Cannon" + std::to_string(i), &model->transform()));
  }
  eng::createObject(*world, "CamLookAt", &model->transform())
      .transform()
      .setLocalPosition({0, kLookHeight, 0});
  // The controller only publishes the dinosaur here: its object never comes alive.
  eng::GameObject& holder = eng::createObject(*world, "Controller");
  // Deactivated before the controller is added, so the component is never on an active object.
  holder.setActive(false);
  auto& controller = holder.addComponent<DinoController>();
  controller.MainDino_player = record;
  controller.MyDino.emplace_back(*model);
  DinoController::myScript = controller;
  return *root;
}

void CameraScene::followRig() {
  rig = content::buildFollowRig(*world);
  content::wireFollowRig(*world, rig, *root);
  follow = rig.rig->getComponent<CameraSmoothFollowWithRotation>();
  views = rig.rig->getComponent<CamScript>();
  lens = rig.camera->getComponent<FollowLens>();
  // Where the dinosaur puts its camera rig when the level starts.
  const eng::Transform& first = model->transform().find("CamPos0")->gameObject().transform();
  // Uses the point's world position, so the dinosaur's place and yaw count. The lookup isn't
  // checked for null, so dinosaur() must have been given at least one point.
  rig.rig->transform().setPosition(first.position());
}

eng::GameObject& CameraScene::building(eng::vec3 at, eng::vec3 size) {
  eng::GameObject& block = eng::createObject(*world, "Building");
  block.transform().setPosition(at);
  block.addComponent<eng::MeshRenderer>(
      eng::MeshBuilder().box({0, size.y * 0.5f, 0}, size, eng::vec4(1)).build());
  auto& box = block.addComponent<eng::BoxCollider>();
  // Half the height up puts the base at the object's origin: a size.y of 30 gives a centre at 15
  // and a span from 0 to 30, matching the mesh.
  box.setCenter({0, size.y * 0.5f, 0});
  box.setSize(size);
  block.addComponent<SeeThrough>();
  return block;
}

void CameraScene::mouse(eng::vec2 at, bool down) {
  input->injectPointer(at, 0, down ? eng::PointerAction::Down : eng::PointerAction::Up);
}

void CameraScene::mouseMove(eng::vec2 at) {
  input->injectPointer(at, 0, eng::PointerAction::Move);
}

void CameraScene::stick(const char* axis, float value) {
  input->setStickAxis(axis, value);
}

}  // namespace cam::test
