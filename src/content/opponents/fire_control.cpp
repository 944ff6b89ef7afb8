/*
 * Builds the parts the dinosaur's fire needs and links them through one BulletType.
 * buildProjectilePools comes first, since the other two steps take its result: armDinosaurModels
 * puts it in the aim points and buildFireButton in the button's behaviour. Projectiles are made in
 * advance, inactive, and parked under their pool instead of being created per shot. A press on the
 * screen reaches the fire code as the virtual button "Fire1", not as a direct call.
 */
#include "content/opponents/fire_control.h"

#include <string>

#include "content/city/prop_kit.h"
#include "content/hud/hud_layout.h"
#include "content/opponents/opponent_kit.h"
#include "content/opponents/opponent_meshes.h"
#include "content/opponents/opponent_sounds.h"
#include "dino/dino_collider.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/particle_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "opponents/bullet_genrator.h"
#include "opponents/bullet_type.h"
#include "opponents/dino_aim_point.h"
#include "opponents/fire_button.h"
#include "opponents/my_bullet.h"

namespace content {

using eng::vec3;
namespace om = opponent_meshes;

namespace {

constexpr int kDinoShots = BulletGenrator::kPoolSize;
constexpr int kOpponentShells = 21;
// A flight step between two physics steps is up to 6.7 units at 200 units a second: the trigger
// is that long, so nothing slips between two looks.
constexpr float kTriggerLength = 6.7f;
const vec3 kPoolHolder{0, -60, 0};  // out of sight, under the ground

struct ShotLook {
  const char* name;
  // Held by reference, so the mesh must outlive the makePool call that reads it.
  const eng::MeshRef& mesh;
  float width;
  float ahead;  // how far the trigger reaches in front of the projectile
  eng::vec4 burst;
};

// Runs once per projectile at build time, so the handler's sounds and blood must be set before the
// pools are built.
void shareHandlerContent(MyBullet& shot, const DinoCollider& handler) {
  shot.Sound_Car = handler.Sound_Car;
  shot.Sound_Tree = handler.Sound_Tree;
  shot.BloodPart = handler.BloodPart;
}

eng::GameObject& makeProjectile(eng::World& world, eng::GameObject& pool, const ShotLook& look,
                                int index, const DinoCollider& handler) {
  eng::GameObject& shot =
      eng::createObject(world, look.name + std::to_string(index), &pool.transform());
  // Switched off before its parts are added and not switched on again here, so a pooled shot
  // neither flies nor hits until something activates it.
  shot.setActive(false);
  shot.setLayer(DinoCollider::kDebrisLayer);
  addMesh(shot, look.mesh).setEmissive(1);
  shot.getComponent<eng::MeshRenderer>()->setCastShadows(false);
  auto& trigger = shot.addComponent<eng::BoxCollider>();
  trigger.setTrigger(true);
  // The box runs from ahead - 6.7 to ahead along Z: a fireball with ahead 3.35 covers -3.35 to
  // 3.35, a shell with 6.4 covers -0.3 to 6.4.
  trigger.setCenter({0, 0, look.ahead - kTriggerLength * 0.5f});
  trigger.setSize({look.width, look.width, kTriggerLength});
  auto& body = shot.addComponent<eng::Rigidbody>();
  body.setUseGravity(false);
  body.setMass(0.1f);
  auto& bullet = shot.addComponent<MyBullet>();
  shareHandlerContent(bullet, handler);
  eng::GameObject& burst =
      addEffect(world, shot, "Explosion", impactLook(look.width, look.burst), false, vec3(0));
  burst.addComponent<eng::AudioSource>(sounds::shellBurst()).setVolume(0.35f);
  bullet.ExploPtcl = burst;
  return shot;
}

eng::GameObject& makePool(eng::World& world, eng::GameObject& holder, const char* name,
                          const ShotLook& look, int count, const DinoCollider& handler) {
  eng::GameObject& pool = eng::createObject(world, name, &holder.transform());
  for (int i = 0; i < count; ++i) makeProjectile(world, pool, look, i, handler);
  return pool;
}

// Every object below `root` whose name starts with `prefix`, in scene order.
void collectNamed(eng::Transform& root, const std::string& prefix,
                  std::vector<eng::GameObject*>& found) {
  // Walks depth first, a parent before its children, and leaves root itself untested. rfind at
  // position 0 matches only the start of a name, so ShootPoint2 counts and OldShootPoint does not.
  for (eng::Transform* child : root.children()) {
    if (child->gameObject().name().rfind(prefix, 0) == 0) found.push_back(&child->gameObject());
    collectNamed(*child, prefix, found);
  }
}

// Call it once per model: the list is cleared, but a second run would add another BulletGenrator
// and flash to the same points.
void armModel(Dino_Obj& record, BulletType& bullets, eng::GameObject& opponents) {
  std::vector<eng::GameObject*> muzzles;
  collectNamed(record.transform(), "ShootPoint", muzzles);
  record.ShootPoint.clear();
  for (eng::GameObject* point : muzzles) {
    auto& muzzle = point->addComponent<BulletGenrator>();
    muzzle.FireeEffect = point->addComponent<eng::ParticleEffect>(muzzleFlashLook(1.4f), false);
    record.ShootPoint.emplace_back(muzzle);
  }
  // A model without a TargetPoint keeps its muzzles but gets no aim point.
  if (!record.TargetPoint) return;
  auto& aim = record.TargetPoint->addComponent<DinoAimPoint>();
  aim.Targets = opponents;
  aim.Bullets = bullets;
  // The middle muzzle in scene order stands for the mouth: index 1 of 3, index 2 of 4. With no
  // muzzles Mouth is left unset.
  if (!muzzles.empty()) aim.Mouth = muzzles[muzzles.size() / 2]->transform();
  if (const eng::Transform* root = record.transform().parent()) {
    // The pivot is looked up from the model's parent, so the model must already hang under it;
    // otherwise Aim stays as it was.
    if (eng::Transform* pivot = root->find("DinoAim")) aim.Aim = *pivot;
  }
}

}  // namespace

BulletType& buildProjectilePools(eng::World& world, const eng::GameObject& dinoBody) {
  // dinoBody must already carry its DinoCollider, which is dereferenced at once.
  const DinoCollider& handler = *dinoBody.getComponent<DinoCollider>();
  eng::GameObject& holder = eng::createObject(world, "BulletType");
  auto& bullets = holder.addComponent<BulletType>();
  eng::GameObject& pools = eng::createObject(world, "Pools", &holder.transform());
  pools.transform().setPosition(kPoolHolder);
  bullets.AllBullets =
      makePool(world, pools, "AllBullets",
               {"Fireball", om::fireball(), 0.9f, kTriggerLength * 0.5f, {1.0f, 0.7f, 0.2f, 1}},
               kDinoShots, handler);
  // Shells reach only forward, so they never start inside the gun that fires them.
  bullets.AllBullets_Ai =
      makePool(world, pools, "AllBullets_Ai",
               {"Shell", om::shell(), 0.6f, kTriggerLength - 0.3f, {1.0f, 0.5f, 0.25f, 1}},
               kOpponentShells, handler);
  bullets.Sound_Bullet = addSound(world, holder, "Sound_Bullet", sounds::fireballVolley(), 0.7f);
  return bullets;
}

void armDinosaurModels(DinoController& dino, BulletType& bullets, eng::GameObject& opponents) {
  // Arms the whole list, not just the model in use, so a later change of model needs no rearming.
  // Entries must be set; one without a Dino_Obj is passed over.
  for (const eng::Ref<eng::GameObject>& model : dino.MyDino) {
    if (Dino_Obj* record = model->getComponent<Dino_Obj>()) armModel(*record, bullets, opponents);
  }
}

eng::GameObject& buildFireButton(eng::World& world, eng::GameObject& hudCanvas,
                                 BulletType& bullets) {
  eng::GameObject& button = eng::createObject(world, "FireButton", &hudCanvas.transform());
  hud::place(eng::ui::element(button), hud::kFireButton);
  auto& image = button.addComponent<eng::ui::Image>();
  image.setColor({0.90f, 0.18f, 0.14f, 0.85f});
  image.setShape(eng::UiShape::Circle);
  auto& press = button.addComponent<eng::ui::Button>();
  // Press and release come as a pair: without the release Fire1 would stay held down after the
  // finger lifts.
  press.setOnPress([](eng::GameObject&) { eng::input().pressVirtualButton("Fire1", true); });
  press.setOnRelease([](eng::GameObject&) { eng::input().pressVirtualButton("Fire1", false); });
  eng::GameObject& label = eng::createObject(world, "FireLabel", &button.transform());
  eng::ui::Element& labelElement = eng::ui::element(label);
  labelElement.setAnchor({0.5f, 0.5f});
  labelElement.setPivot({0.5f, 0.5f});
  labelElement.setSize({150, 60});
  auto& text = label.addComponent<eng::ui::Text>();
  text.setText("FIRE");
  text.setFontSize(30);
  text.setBold(true);
  text.setAlignment(eng::HAlign::Center, eng::VAlign::Middle);
  button.addComponent<FireButton>().Bullets = bullets;
  return button;
}

}  // namespace content
