/*
 * Hands the object to the world at creation, ahead of later loads.
 */
#include "state/dont_destroy_on_load.h"

#include "engine/core/world.h"

void DontDestroyOnLoad::onCreate() {
  world().keepAcrossLoads(gameObject());
}
