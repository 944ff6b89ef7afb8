#pragma once
// On a mission target: lays the target's map icon flat over it (on a layer only the map cameras
// draw) and keeps a radar pointer centred on the dinosaur turned toward the icon. The pointer's
// arrow (the sprite on its first child's first child) shows only while the target is more than
// 60 units away; nearer, the icon itself is on the small map.
//
// The icon leaves the target's hierarchy so it stays flat and unscaled whatever the target does,
// but it keeps over the target as the target moves, so a chasing tank is marked where it is.
// Once the target is spent (tagged "SecondHit" or "Finish") or gone, its icon and pointer go
// too: the map shows what is left to destroy.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class RadarHandler : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> RadarRef;
  eng::Ref<eng::GameObject> MissionIcon;
  bool NeedRadarIcon = false;
  bool MainIconMoveOut = true;
  float ScaleVal = 10;

  static constexpr float kIconHeight = 2;
  static constexpr float kIconScale = 5;
  static constexpr float kFarAway = 60;

  static void describe(eng::ClassInfo<RadarHandler>& c);

  void onFirstFrame() override { ShowLocationIcon(); }
  void onFrame() override;
  void onDestroyed() override;

  void ShowLocationIcon();
  void updateLocationMission();

 private:
  bool spent() const;
  void retire();
  bool retired_ = false;
};
