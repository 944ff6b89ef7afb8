#pragma once
// The camera at the end of the follow rig (rig, then the view CamScript glides, then this). After
// the rig has stepped it aims at what the rig follows, keeps the view out of buildings, and fades
// every building that stands between it and the dinosaur:
//  - The view never ends inside a building (one carrying SeeThrough): it is pulled in along its
//    line to the followed point until it is clear, at once; once clear it eases back out.
//  - A building between the camera and the dinosaur (the followed point and the dinosaur's body:
//    its middle and the corners of its body box, drawn in a little) is drawn see-through for as
//    long as it is in the way.

#include <vector>

#include "camera/wall_fader.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class CameraSmoothFollowWithRotation;
class SeeThrough;

namespace eng {
class BoxCollider;
}

class FollowLens : public eng::Behaviour {
 public:
  eng::Ref<CameraSmoothFollowWithRotation> Rig;
  eng::Ref<eng::BoxCollider> Body;  // the dinosaur's body, as the opponents see it
  float Clearance = 0.8f;           // kept between the view and a wall
  float EaseOutRate = 3;            // per second, back out to the rig's distance

  static void describe(eng::ClassInfo<FollowLens>& c);

  void onLateFrame() override;
  void onHidden() override { fader_.clear(); }

  const WallFader& fader() const { return fader_; }
  // How far the view is pulled in from where the rig puts it.
  float pulledIn() const { return pulledIn_; }

 private:
  eng::vec3 lookPoint() const;
  void gatherNearby(const std::vector<eng::vec3>& points);
  float clearDistance(eng::vec3 look, eng::vec3 wanted, float reach) const;
  std::vector<eng::vec3> dinosaurPoints(eng::vec3 look) const;
  void fadeWallsInTheWay(eng::vec3 eye, const std::vector<eng::vec3>& points, float dt);

  WallFader fader_;
  float pulledIn_ = 0;
  std::vector<SeeThrough*> nearby_;
  std::vector<eng::GameObject*> inTheWay_;
};
