/*
 * Marks the object as soon as it is created, ahead of any later load.
 */
#include "state/dont_destroy_on_load.h"

#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"

void DontDestroyOnLoad::onCreate() {
  eng::keepAcrossLoads(world(), gameObject());
}
