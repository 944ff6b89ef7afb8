/*
 * Polls the streaming progress of `levelName` every frame; once it is exactly 1, LoadLevel is
 * invoked by its registered name, logs the scene name and loads it.
 */
#include "state/loading_kem.h"

#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"

void Loading_Kem::describe(eng::ClassInfo<Loading_Kem>& c) {
  c.name("Loading_Kem")
      .call("LoadLevel", &Loading_Kem::LoadLevel)
      .staticField("levelName", &levelName);
}

void Loading_Kem::onFrame() {
  if (eng::sceneStreamingProgress(world(), levelName) == 1.0f) invoke("LoadLevel", 0);
}

void Loading_Kem::LoadLevel() {
  eng::logInfo(levelName);
  eng::loadScene(world(), levelName);
}
