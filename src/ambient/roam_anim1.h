#pragma once
// A roaming animal. While the dinosaur is within `DistanceToFind` it turns by its look rule and
// walks (or, when hunted, runs at 8) along its own forward or backward axis; farther away it
// stands with its last clip playing. The contact handler kills it through CallDied; a touch of
// the dinosaur's body also plays the death, without swapping the looks.
//
// Content: `Animal1` carries an animation player with "WalkNew", "RunNew" and "DieNew"; its
// child 0 is the living look and child 1 the dead one.

#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class RoamAnim1 : public eng::Behaviour {
 public:
  static constexpr float kHuntSpeed = 8;
  static constexpr float kLookStep = 0.01f;
  static constexpr float kLookMax = 2;

  eng::Ref<eng::GameObject> Animal1;
  float Animal1Speed = 0;
  eng::Ref<eng::GameObject> Dinos;
  int DistanceToFind = 80;
  bool TowardsDino = false;
  bool Is_ToFixAngle = false;
  bool Is_Died = false;
  bool Is_Hunt = false;

  static void describe(eng::ClassInfo<RoamAnim1>& c);

  void onFirstFrame() override;
  void onFrame() override;
  void onContactBegin(const eng::ContactEvent& contact) override;

  void CallDied();

  float distanceToDino() const { return DistanceBt; }
  float lookFactor() const { return SpeedToLook; }

 private:
  void turn();
  void react();
  void playDeath();

  float DistanceBt = 0;
  float SpeedToLook = 0;
};
