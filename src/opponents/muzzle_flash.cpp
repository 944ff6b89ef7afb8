/*
 * Each copy schedules its own destruction at creation, `Lifetime` seconds ahead, so its spawner
 * need not track it.
 */
#include "opponents/muzzle_flash.h"

#include "engine/core/current_world.h"

void MuzzleFlash::describe(eng::ClassInfo<MuzzleFlash>& c) {
  c.name("MuzzleFlash").field("Lifetime", &MuzzleFlash::Lifetime);
}

void MuzzleFlash::onCreate() {
  eng::destroy(gameObject(), Lifetime);
}
