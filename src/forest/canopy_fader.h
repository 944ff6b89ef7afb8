#pragma once
// Keeps the forest out of the view: on the follow camera, every tree whose trunk stands close to
// the camera or close to its line of sight to the dinosaur is drawn see-through while it is
// there. Crowns spread much wider than the trunks the colliders hold, so the camera's own
// building test (rays against colliders) would miss most of them.

#include <vector>

#include "camera/wall_fader.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class CanopyFader : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Dinosaur;  // the dinosaur's root
  float LookHeight = 6;                // the point of the dinosaur the line of sight ends at
  float NearRadius = 9;                // trees this close to the camera fade
  float LineRadius = 4;                // and those this close to the line of sight

  static void describe(eng::ClassInfo<CanopyFader>& c);

  void onLateFrame();
  void onHidden() { fader_.clear(); }

  const WallFader& fader() const { return fader_; }

 private:
  void collect(eng::vec3 centre, float radius);

  WallFader fader_;
  std::vector<eng::GameObject*> inTheWay_;
};
