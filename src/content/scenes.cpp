#include "content/scenes.h"

#include "ads/ad_manager.h"
#include "ads/dummyadscall.h"
#include "content/scene_builders.h"
#include "state/dont_destroy_on_load.h"
#include "state/loading_kem.h"
#include "state/my_gameprefs.h"

namespace content {

eng::SceneRegistry gameScenes() {
  eng::SceneRegistry scenes;
  scenes.add("Startup", buildStartup);
  scenes.add("Menu", buildMenu);
  scenes.add("Loading", buildLoading);
  scenes.add("LurvoGamePlay", buildCityGame);
  scenes.add("Forest_Final", buildForestGame);
  return scenes;
}

void registerBehaviourClasses() {
  eng::behaviourClassOf<MyGameprefs>();
  eng::behaviourClassOf<Loading_Kem>();
  eng::behaviourClassOf<DontDestroyOnLoad>();
  eng::behaviourClassOf<AdManager>();
  eng::behaviourClassOf<Dummyadscall>();
}

}  // namespace content
