// The forest game scene, in scene order: light, ground and water, the woods, the follow camera
// rig, the dinosaur (hidden), the herds that watch it, the level's screens and the sounds; the
// dinosaur is shown once everything it refers to exists. The forest level to play is the stored
// "CurrentThemeLevelD".

#include "content/camera/follow_rig.h"
#include "content/forest/forest_dino.h"
#include "content/forest/forest_ground.h"
#include "content/forest/forest_herds.h"
#include "content/forest/forest_lighting.h"
#include "content/forest/forest_screens.h"
#include "content/forest/forest_sounds.h"
#include "content/forest/forest_woods.h"
#include "content/scene_builders.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/scene/camera.h"
#include "engine/settings/current_prefs.h"
#include "forest/forest_lens.h"
#include "forest/forest_levels.h"
#include "state/my_gameprefs.h"

namespace content {

namespace {

constexpr float kForestFarPlane = 380;  // a little past the forest's fog end

// The stored forest level; the first one when the store names none (the scene loaded without
// --level, or by hand).
int storedForestLevel() {
  const int stored = eng::prefs().getInt(MyGameprefs::Current2Level);
  return forest::levelTable(stored) ? stored : 1;
}

}  // namespace

void buildForestGame(eng::World& world) {
  const int level = storedForestLevel();
  buildForestLighting(world);
  eng::GameObject& ground = buildForestGround(world);
  buildForestWoods(world);
  const FollowRig view = buildFollowRig(world);
  // Nothing shows through the haze beyond its end: no need to draw the far woods.
  view.camera->getComponent<eng::Camera>()->setFarClipPlane(kForestFarPlane);
  const ForestDino dino = buildForestDino(world);
  wireFollowRig(world, view, *dino.root);
  auto& lens = view.camera->addComponent<ForestLens>();
  lens.Dinosaur = dino.root;
  lens.Ground = ground;
  buildForestHerds(world, *dino.root);
  buildForestScreens(world, level, *dino.handler);
  buildForestSounds(world);
  dino.root->setActive(true);
}

}  // namespace content
