/*
 * Passes scene events on to the ad controller through AdManager::_Instance, which AdManager sets
 * on its own first frame, so that must have run before these calls.
 */
#include "ads/dummyadscall.h"

#include "ads/ad_manager.h"

void Dummyadscall::describe(eng::ClassInfo<Dummyadscall>& c) {
  c.name("Dummyadscall")
      .call("dummymenuad", &Dummyadscall::dummymenuad)
      .call("dummyrewardad", &Dummyadscall::dummyrewardad);
}

void Dummyadscall::onFirstFrame() {
  AdManager::_Instance->ShowBannerAd();
}
void Dummyadscall::dummymenuad() {
  AdManager::_Instance->ShowInterstitialAd();
}

void Dummyadscall::dummyrewardad() {
  AdManager::_Instance->ShowRewardedAd();
  AdManager::_Instance->rewardnum = 1;
}
