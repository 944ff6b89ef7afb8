#pragma once
// The health record of one dinosaur model, with the points that cameras and guns use. Whoever
// changes `DinoHealth` also sets the health bar of DinoController to DinoHealth / DinoMainHealth.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

class BulletGenrator;

class Dino_Obj : public eng::Behaviour {
 public:
  // Camera points: element 0 is where the camera rig starts, the rest serve the follow camera.
  std::vector<eng::Ref<eng::GameObject>> CamPos;
  std::vector<eng::Ref<eng::GameObject>> MyCannon;   // aiming points of the free-look cameras
  std::vector<eng::Ref<BulletGenrator>> ShootPoint;  // the dinosaur's muzzles
  eng::Ref<eng::GameObject> TargetPoint;             // where the dinosaur's own muzzles aim

  float DinoMainHealth = 100;
  // The damage of this dinosaur's own hits where a caller passes 0.
  float MakeDamage = 10;
  float DinoHealth = 100;

  // The model that ran its first frame last: the active one.
  static inline eng::Static<eng::Ref<Dino_Obj>> mee;

  static void describe(eng::ClassInfo<Dino_Obj>& c);

  void onFirstFrame() override;
};
