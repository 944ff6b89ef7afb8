/*
 * Leaves a level by setting the static hand-off values first and requesting the scene change last,
 * so the next scene finds them in place.
 */
#include "level/level_departures.h"

#include "ads/ad_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/current_world.h"
#include "engine/core/world_handle.h"
#include "level/play_area.h"
#include "menu/menu_script.h"
#include "state/loading_kem.h"

namespace level {

void backToMenuThroughLoading() {
  MenuScript::ComingForLevels = true;
  Loading_Kem::levelName = "Menu";
  eng::loadScene(eng::world(), "Loading");
}

void replayThisScene() {
  MenuScript::ComingForLevels = true;
  playButtonSound();
  Loading_Kem::levelName = "Menu";
  // The index is taken from the active scene, so whichever level is running gets loaded again.
  eng::loadScene(eng::world(), eng::activeScene(eng::world())->buildIndex);
}

void playButtonSound() {
  PlayArea::mYScript->Sound_Button->play();
}

void showInterstitial() {
  if (AdManager* ads = AdManager::_Instance.get()) ads->ShowInterstitialAd();
}

}  // namespace level
