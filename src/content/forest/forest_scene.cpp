// The forest game scene, in scene order: light, ground and water, the woods, the camera, the
// dinosaur (hidden), the herds that watch it, the level's screens, the follow camera's target
// and the sounds; the dinosaur is shown once everything it refers to exists. The forest level
// to play is the stored "CurrentThemeLevelD".

#include "camera/dino_follow_camera.h"
#include "content/forest/forest_dino.h"
#include "content/forest/forest_ground.h"
#include "content/forest/forest_herds.h"
#include "content/forest/forest_lighting.h"
#include "content/forest/forest_screens.h"
#include "content/forest/forest_sounds.h"
#include "content/forest/forest_woods.h"
#include "content/main_camera.h"
#include "content/scene_builders.h"
#include "engine/core/world.h"
#include "engine/scene/camera.h"
#include "engine/settings/current_prefs.h"
#include "state/my_gameprefs.h"

namespace content {

void buildForestGame(eng::World& world) {
  const int level = eng::prefs().getInt(MyGameprefs::Current2Level);
  buildForestLighting(world);
  buildForestGround(world);
  buildForestWoods(world);
  eng::GameObject& camera = addMainCamera(world, {-15, 10, 0}, {20, 90, 0});
  camera.getComponent<eng::Camera>()->setFarClipPlane(650);
  const ForestDino dino = buildForestDino(world);
  buildForestHerds(world, *dino.root);
  buildForestScreens(world, level, *dino.handler);
  camera.addComponent<DinoFollowCamera>().Target = dino.root;
  buildForestSounds(world);
  dino.root->setActive(true);
}

}  // namespace content
