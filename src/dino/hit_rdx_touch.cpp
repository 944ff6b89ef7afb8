/*
 * Turns physics events into calls on the Hit_Rdx of the same object. A contact with something
 * tagged "Dinos" sets off the box whatever its kind; a trigger entry counts only from a
 * "SecondHit" object that carries a BarrelBlast.
 */
#include "dino/hit_rdx_touch.h"

#include "dino/barrel_blast.h"
#include "dino/hit_rdx.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"

namespace {

bool isPickup(const Hit_Rdx& box) {
  return box.IsHelath_obj || box.IsCoins_obj || box.IsLivesEnergy_obj;
}

}  // namespace

void HitRdxTouch::describe(eng::ClassInfo<HitRdxTouch>& c) {
  c.name("HitRdxTouch");
}

void HitRdxTouch::onContactBegin(const eng::ContactEvent& contact) {
  if (!contact.other->compareTag("Dinos")) return;
  eng::requireComponent<Hit_Rdx>(gameObject()).BlastObject();
}

// A hydrant's blast box is a trigger that grows over its neighbours while it blows ("SecondHit").
void HitRdxTouch::onTriggerEnter(const eng::TriggerEvent& event) {
  const eng::GameObject& other = *event.other;
  if (!other.compareTag("SecondHit") || !other.getComponent<BarrelBlast>()) return;
  Hit_Rdx& box = eng::requireComponent<Hit_Rdx>(gameObject());
  // Pick-ups are spared here, so a hydrant's blast cannot use one up.
  if (!isPickup(box)) box.BlastObject();
}
