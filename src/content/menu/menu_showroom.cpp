#include "content/menu/menu_showroom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/camera/drag_turn.h"
#include "content/city/building_meshes.h"
#include "content/dinos/dino_clips.h"
#include "content/dinos/dino_kinds.h"
#include "content/dinos/dino_model.h"
#include "content/main_camera.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/scene_lighting.h"
#include "engine/settings/current_prefs.h"
#include "menu/rotate_component.h"
#include "menu/testanim.h"
#include "state/my_gameprefs.h"

namespace content {
namespace {

using eng::vec3;
using eng::vec4;

constexpr float kStandSpacing = 80;
constexpr vec3 kFirstStand{400, 0, 0};
constexpr float kPedestalHeight = 1.2f;
constexpr float kFieldOfView = 42;
constexpr float kTurnDegreesPerSecond = 18;

void addLighting(eng::World& world) {
  eng::LightingSettings light;
  light.sun.direction = glm::normalize(vec3(0.5f, -0.55f, -0.65f));
  light.sun.color = {1.0f, 0.86f, 0.70f};
  light.sun.intensity = 0.9f;
  light.ambientSky = {0.50f, 0.48f, 0.62f};
  light.ambientGround = {0.32f, 0.26f, 0.24f};
  light.sky.zenith = {0.20f, 0.26f, 0.55f};
  light.sky.horizon = {0.98f, 0.62f, 0.42f};
  light.sky.ground = {0.30f, 0.26f, 0.28f};
  light.fog = {true, {0.90f, 0.62f, 0.50f}, 120, 520};
  light.shadowDistance = 120;
  eng::createObject(world, "MenuLight").addComponent<eng::SceneLighting>(light);
}

eng::GameObject& addMeshObject(eng::World& world, eng::Transform* parent, std::string name,
                               eng::MeshRef mesh, vec3 position) {
  eng::GameObject& object = eng::createObject(world, std::move(name), parent);
  object.transform().setLocalPosition(position);
  object.addComponent<eng::MeshRenderer>(std::move(mesh));
  return object;
}

void addGround(eng::World& world) {
  eng::MeshBuilder ground;
  ground.plane({0, 0, 0}, {3000, 3000}, {0.42f, 0.52f, 0.30f, 1});
  // A path that runs past every stand.
  ground.plane({600, 0.02f, 0}, {1400, 30}, {0.78f, 0.68f, 0.50f, 1});
  addMeshObject(world, nullptr, "ParkGround", ground.build(), {0, 0, 0});
}

// Towers along the far side of the park, from the rock to past the last stand.
void addSkyline(eng::World& world) {
  eng::GameObject& skyline = eng::createObject(world, "Skyline");
  for (int i = 0; i < 34; ++i) {
    const int floors = 6 + (i * 7) % 11;
    const float x = -260 + static_cast<float>(i) * 42 + static_cast<float>((i * 13) % 9);
    const float z = -170 - static_cast<float>((i * 29) % 60);
    addMeshObject(world, &skyline.transform(), "Tower" + std::to_string(i),
                  meshes::building({{24, 20}, floors, i % 5}), {x, 0, z});
  }
}

eng::MeshRef pedestalMesh() {
  eng::MeshBuilder pedestal;
  pedestal.frustum({0, 0, 0}, 11, 10, kPedestalHeight * 0.7f, 32, {0.30f, 0.30f, 0.36f, 1});
  pedestal.cylinder({0, kPedestalHeight * 0.7f, 0}, 10.2f, kPedestalHeight * 0.3f, 32,
                    {0.95f, 0.72f, 0.20f, 1});
  return pedestal.build();
}

eng::MeshRef rockMesh() {
  eng::MeshBuilder rock;
  rock.frustum({0, 0, 0}, 9, 6, 2.2f, 9, {0.50f, 0.46f, 0.42f, 1});
  rock.frustum({3, 0, 4}, 6, 3, 1.6f, 7, {0.44f, 0.40f, 0.37f, 1});
  return rock.build();
}

// The box around every mesh under `root`, in world space.
eng::Bounds worldBounds(const eng::GameObject& root) {
  eng::Bounds box{vec3(1e9f), vec3(-1e9f)};
  for (const eng::MeshRenderer* part : root.getComponentsInChildren<eng::MeshRenderer>(true)) {
    const eng::Bounds& local = part->mesh()->bounds;
    const glm::mat4& toWorld = part->transform().localToWorld();
    for (int corner = 0; corner < 8; ++corner) {
      const vec3 p = local.corner(corner);
      const vec3 w = vec3(toWorld * glm::vec4(p, 1));
      box.min = glm::min(box.min, w);
      box.max = glm::max(box.max, w);
    }
  }
  return box;
}

// A pose on the +z side of the box, looking at it from a little above, far enough for it to
// fill `fill` of the view's height while it turns. `sideShift` (a share of the view's width)
// slides the pose sideways so the box sits right of centre.
void frame(eng::Transform& pose, const eng::Bounds& box, float fill, float sideShift = 0) {
  const vec3 centre = box.centre();
  const vec3 size = box.max - box.min;
  const float reach = std::max(size.y, std::max(size.x, size.z) * 0.62f);
  const float viewHeight = reach / fill;
  const float distance = viewHeight / (2 * std::tan(glm::radians(kFieldOfView / 2)));
  pose.setPosition(centre + vec3(0, reach * 0.28f, distance));
  pose.lookAt(centre + vec3(0, -reach * 0.05f, 0));
  const float viewWidth = viewHeight * 1.6f;
  pose.setPosition(pose.position() - pose.right() * (sideShift * viewWidth));
}

eng::GameObject& buildStand(eng::World& world, int index) {
  const vec3 at = kFirstStand + vec3(kStandSpacing * static_cast<float>(index), 0, 0);
  addMeshObject(world, nullptr, "DinoPedestal" + std::to_string(index), pedestalMesh(), at);

  eng::GameObject& stand = eng::createObject(world, "DinoStand" + std::to_string(index));
  stand.transform().setPosition(at);
  eng::GameObject& pose = eng::createObject(world, "CamPose", &stand.transform());
  eng::GameObject& turntable = eng::createObject(world, "Turntable", &stand.transform());
  turntable.transform().setLocalPosition({0, kPedestalHeight, 0});
  turntable.transform().setLocalEulerAngles({0, 150, 0});  // a three-quarter view to begin with
  auto& spin = turntable.addComponent<rotateComponent>();
  spin.yy = kTurnDegreesPerSecond;
  eng::GameObject& model = buildDinoModel(world, turntable.transform(), index);
  model.setActive(true);
  addDragTurn(world, model);  // a drag over the dinosaur turns it further
  // The roster covers the right fifth of the screen: the dinosaur stands left of centre.
  frame(pose.transform(), worldBounds(model), 0.42f, -0.09f);
  stand.setActive(false);  // the dinosaur page shows one at a time
  return stand;
}

eng::ControllerPtr heroController(const DinoLook& look) {
  const DinoRig rig = rigOf(look);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addTrigger("WalkNew");
  controller->addState("IdleNew", idleClip(look, rig));
  controller->addState("WalkNew", walkClip(look, rig));
  controller->addAnyStateTransition("WalkNew").onTrigger("WalkNew").over(0.3f);
  controller->addTransition("WalkNew", "IdleNew").afterExitTime(3).over(0.4f);
  return controller;
}

// The chosen dinosaur on its rock, stomping a few steps once the menu is up.
eng::GameObject& buildHero(eng::World& world) {
  const int chosen = std::clamp(eng::prefs().getInt(MyGameprefs::SelectedDino), 0, kDinoCount - 1);
  addMeshObject(world, nullptr, "HeroRock", rockMesh(), {0, 0, 0});
  eng::GameObject& holder = eng::createObject(world, "Hero");
  holder.transform().setPosition({0, 2.2f, 0});
  holder.transform().setEulerAngles({0, 30, 0});
  eng::GameObject& model = buildDinoModel(world, holder.transform(), chosen);
  model.getComponent<eng::Animation>()->setEnabled(false);  // the state machine drives it
  model.addComponent<eng::Animator>(heroController(dinoLooks()[static_cast<std::size_t>(chosen)]));
  model.addComponent<Testanim>();
  model.setActive(true);
  return model;
}

}  // namespace

Showroom buildShowroom(eng::World& world) {
  addLighting(world);
  addGround(world);
  addSkyline(world);
  Showroom room;
  const eng::Bounds hero = worldBounds(buildHero(world));
  room.menuPose = &eng::createObject(world, "Pos_AtMenu");
  // The main page's buttons sit on the left: the dinosaur stands right of centre.
  frame(room.menuPose->transform(), hero, 0.34f, 0.2f);
  for (int i = 0; i < kDinoCount; ++i) {
    room.stands[static_cast<std::size_t>(i)] = &buildStand(world, i);
  }
  const eng::Transform& pose = room.menuPose->transform();
  room.camera = &addMainCamera(world, pose.position(), pose.eulerAngles());
  auto* lens = room.camera->getComponent<eng::Camera>();
  lens->setFieldOfView(kFieldOfView);
  lens->setFarClipPlane(900);
  return room;
}

}  // namespace content
