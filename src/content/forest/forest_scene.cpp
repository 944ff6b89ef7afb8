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
#include "engine/core/world.h"
#include "engine/settings/current_prefs.h"
#include "forest/canopy_fader.h"
#include "state/my_gameprefs.h"

namespace content {

void buildForestGame(eng::World& world) {
  const int level = eng::prefs().getInt(MyGameprefs::Current2Level);
  buildForestLighting(world);
  buildForestGround(world);
  buildForestWoods(world);
  const FollowRig view = buildFollowRig(world);
  const ForestDino dino = buildForestDino(world);
  wireFollowRig(world, view, *dino.root);
  view.camera->addComponent<CanopyFader>().Dinosaur = dino.root;
  buildForestHerds(world, *dino.root);
  buildForestScreens(world, level, *dino.handler);
  buildForestSounds(world);
  dino.root->setActive(true);
}

}  // namespace content
