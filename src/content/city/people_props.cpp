#include "content/city/people_props.h"

#include <memory>

#include "content/city/prop_meshes.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"

namespace content {

namespace {

eng::ClipPtr idleClip() {
  auto clip = std::make_shared<eng::AnimationClip>("Idle", eng::WrapMode::Loop);
  clip->track("Body")
      .positionKey(0, {0, 0, 0})
      .positionKey(0.6f, {0, 0.05f, 0})
      .positionKey(1.2f, {0, 0, 0});
  return clip;
}

eng::ClipPtr dieClip() {
  auto clip = std::make_shared<eng::AnimationClip>("Die", eng::WrapMode::ClampForever);
  clip->track("Body").eulerKey(0, {0, 0, 0}).eulerKey(0.5f, {0, 0, 88});
  return clip;
}

const eng::ControllerPtr& personController() {
  static const eng::ControllerPtr controller = [] {
    auto c = std::make_shared<eng::AnimatorController>();
    c->addTrigger("DieAnim");
    c->addState("Idle", idleClip());
    c->addState("Die", dieClip(), false);
    c->addAnyStateTransition("Die").onTrigger("DieAnim").over(0.1f);
    return eng::ControllerPtr(c);
  }();
  return controller;
}

}  // namespace

eng::GameObject& placePerson(eng::World& world, eng::Transform* parent, int shirt, Placement at) {
  eng::GameObject& person =
      makeProp(world, parent, "Person", "People", at, {{0, 1.0f, 0}, {0.6f, 2.0f, 0.8f}});
  addVariant(world, person, "Body", meshes::person(shirt), true);
  person.addComponent<eng::Animator>(personController());
  return person;
}

}  // namespace content
