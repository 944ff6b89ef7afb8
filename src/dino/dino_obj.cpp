/*
 * Starts a model's health at its full value and publishes it as `mee`.
 */
#include "dino/dino_obj.h"

void Dino_Obj::describe(eng::ClassInfo<Dino_Obj>& c) {
  c.name("Dino_Obj")
      .field("DinoMainHealth", &Dino_Obj::DinoMainHealth)
      .field("MakeDamage", &Dino_Obj::MakeDamage)
      .field("DinoHealth", &Dino_Obj::DinoHealth)
      .field("TargetPoint", &Dino_Obj::TargetPoint)
      .instance("mee", &mee);
}

void Dino_Obj::onFirstFrame() {
  // Replaces whatever DinoHealth held before the first frame.
  DinoHealth = DinoMainHealth;
  mee = *this;
}
