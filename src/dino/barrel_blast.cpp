#include "dino/barrel_blast.h"

#include <string>

#include "dino/dino_collider.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "dino/prop_effects.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "level/play_area.h"
#include "opponents/soldier_controller.h"
#include "opponents/tanks_ai.h"

namespace {

// How long the grown blast box reaches before the prop goes away.
constexpr float kBlastSeconds = 0.2f;
constexpr float kBlastBoxGrowth = 3;
constexpr float kFailDelay = 0.3f;

}  // namespace

void BarrelBlast::describe(eng::ClassInfo<BarrelBlast>& c) {
  c.name("BarrelBlast")
      .call("MakeBlast", &BarrelBlast::MakeBlast)
      .call("ShotDino", &BarrelBlast::ShotDino)
      .call("diablecoll", &BarrelBlast::diablecoll)
      .field("myobj", &BarrelBlast::myobj)
      .field("DestroyBlasterArrow", &BarrelBlast::DestroyBlasterArrow)
      .field("BlastEffect", &BarrelBlast::BlastEffect)
      .field("DamagePercent", &BarrelBlast::DamagePercent);
}

void BarrelBlast::MakeBlast() {
  eng::GameObject& prop = gameObject();
  if (!prop.compareTag("SecondHit")) {
    // The effect leaves the prop where it stands: the prop itself is switched off in a moment.
    props::releaseEffect(*BlastEffect);
    DestroyBlasterArrow->setActive(false);
    eng::BoxCollider& box = eng::requireComponent<eng::BoxCollider>(prop);
    box.setTrigger(true);
    box.setSize(box.size() + eng::vec3(kBlastBoxGrowth));
    prop.setTag("SecondHit");
    if (eng::MeshRenderer* mesh = myobj.get()) mesh->setEnabled(false);
  }
  invoke("diablecoll", kBlastSeconds);
}

void BarrelBlast::ShotDino() {
  if (PlayArea::IsIn_missionComplete) return;
  DinoController& dinosaur = *DinoController::myScript;
  Dino_Obj& health = *dinosaur.MainDino_player;
  health.DinoHealth -= static_cast<float>(DamagePercent) * 0.5f;
  eng::ui::Image& bar = *dinosaur.HealthObj_ui;
  bar.setFillAmount(health.DinoHealth / health.DinoMainHealth);
  if (bar.fillAmount() <= 0) PlayArea::mYScript->invoke("makeFailForce", kFailDelay);
}

void BarrelBlast::diablecoll() {
  gameObject().setActive(false);
}

void BarrelBlast::onTriggerEnter(const eng::TriggerEvent& event) {
  eng::GameObject& reached = *event.other;
  const int damage = 2 * DamagePercent;
  if (reached.compareTag("militarytanker") || reached.compareTag("wallstatue")) {
    eng::requireComponent<TanksAi>(reached).RecieveDamage(damage);
  } else if (reached.compareTag("Soldier")) {
    eng::requireComponent<SoldierController>(reached).RecieveDamage(damage);
  } else if (!reached.compareTag("breath") && !reached.compareTag("Untagged")) {
    // The dinosaur's contact table scores whatever the blast reaches as its own hit; a hydrant
    // reached this way blows up in turn.
    DinoCollider::myScript->FromBulletHit(reached, &gameObject());
  }
}
