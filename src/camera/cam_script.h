#pragma once
// The in-level camera button: each press glides the view to the next of the dinosaur's camera
// points (CamPos of the shown model), 1, 2, 3, 0, 1, ... over one second.
//
// `Target` rides under the follow rig, which stands in for camera point 0 (the rig trails the
// dinosaur where that point would be). So the glide is in the rig's space, to where point
// `CamCount` sits as seen from point 0 along the dinosaur's heading, and the view takes point
// 0's orientation, the rig's own. Gliding in the rig's space keeps the view on its point while
// the dinosaur walks: a fixed world position would be left behind by the walk.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class CamScript : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Target;  // the view under the follow rig
  int CamCount = 0;

  static void describe(eng::ClassInfo<CamScript>& c);

  void onFirstFrame() override { CamCount = 0; }
  void BtnClick();

  // Where camera point `index` of the shown dinosaur sits seen from its point 0, in a frame whose
  // +Z is the dinosaur's heading. Throws when the point is missing.
  static eng::vec3 pointFromFirst(int index);
};
