#pragma once
// The forest's part of the follow camera, after the camera's own lens has placed it each frame:
//  - The view stays above the rolling ground: where the rig would put it under a rise behind
//    the dinosaur, it is lifted to stand clear of the ground and aimed at the dinosaur again.
//  - Every tree whose trunk stands close to the view, or close to its line of sight to the
//    dinosaur, is drawn see-through while it is there. Crowns spread much wider than the trunks
//    the colliders hold, so the camera's own building test (rays against colliders) would miss
//    most of them.

#include <vector>

#include "camera/wall_fader.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class ForestLens : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Dinosaur;  // the dinosaur's root
  eng::Ref<eng::GameObject> Ground;    // the object whose collider is the ground
  float LookHeight = 6;                // the point of the dinosaur the view aims at
  float GroundClearance = 2.5f;        // the view keeps this high over the ground at least
  float NearRadius = 9;                // trees this close to the view fade
  float LineRadius = 4;                // and those this close to the line of sight

  static void describe(eng::ClassInfo<ForestLens>& c);

  void onLateFrame() override;
  void onHidden() override { fader_.clear(); }

  const WallFader& fader() const { return fader_; }

 private:
  void keepAboveGround(eng::vec3 look);
  void fadeTreesInTheWay(eng::vec3 look);
  void collect(eng::vec3 centre, float radius);

  WallFader fader_;
  std::vector<eng::GameObject*> inTheWay_;
};
