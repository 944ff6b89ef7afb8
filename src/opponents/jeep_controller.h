#pragma once
// An armed jeep. It drives after the object named "Dino_OLD" with its wheels spinning, stops 35
// units short of it, swings its gun toward the "Player" object at up to 100 degrees a second and
// flashes a shot `VehicleFire_Delay` seconds after the gun lines up; when the dinosaur is more
// than 35 units away again it drives on. The jeep has no health and its fire costs the dinosaur
// nothing: it is a chaser that crowds the streets. Contact with the dinosaur goes through the
// contact table by the jeep's tag.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class Dino_Obj;

namespace eng {
class NavMeshAgent;
}

class JeepController : public eng::Behaviour {
 public:
  enum class e_ShootTarget { Dino = 0, Egg = 1 };

  e_ShootTarget m_ShootTarget = e_ShootTarget::Dino;     // not read by the logic
  eng::Ref<eng::GameObject> mg_MovetoPos;                // "Dino_OLD", on the first frame
  std::vector<eng::Ref<eng::GameObject>> TargetObjList;  // not read by the logic
  eng::Ref<eng::GameObject> mg_CurrentTargetObj;         // the "Player" object
  eng::Ref<eng::GameObject> TargetObj;                   // not read by the logic
  eng::Ref<eng::GameObject> Gun;
  eng::Ref<eng::GameObject> GunParent;  // not read by the logic
  eng::Ref<eng::GameObject> Part_Pos;   // not read by the logic
  eng::Ref<eng::GameObject> Bullet_Pos;
  float Vehicle_Speed = 1;         // at most 15
  float VehicleFire_Delay = 1.5f;  // at least 1.5
  std::vector<eng::Ref<eng::GameObject>> VehicleTyres;
  float TyreRotation_Speed = 360;           // degrees per second
  eng::Ref<eng::GameObject> Muzzle_Effect;  // template copied at each shot
  eng::Ref<eng::GameObject> BulletLine;     // not read by the logic
  // Steers every frame and fires; when clear it only drives to where its target stood on the
  // first frame and never fires.
  bool mb_IsActive = true;
  eng::Ref<eng::GameObject> obj_MapUI;

  static void describe(eng::ClassInfo<JeepController>& c);

  eng::NavMeshAgent* Agent() const;
  void setAgent(eng::NavMeshAgent* value);

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  // Named calls.
  void MoveTowardsObj();
  void VehicleAim();
  void VehicleShoot();

  void DisableUI();

 private:
  static constexpr float kChasePeriod = 0.25f;

  bool stopAtLevelComplete();
  void spinWheels();
  void beginChaseChecks();
  void beginAiming(float delay);
  float remainingDistance() const;

  float donePercentage = 0;
  float ShootAngle = 0;
  float TimetoAim = 0;
  eng::vec3 Shoot_Direction{0};
  eng::quat AimDirection{1, 0, 0, 0};
  eng::Ref<eng::NavMeshAgent> agent;
  bool Is_TyreRot = false;
  eng::Ref<Dino_Obj> _ControllerScr;  // not read further
  bool isStoppedUpdate = false;
  bool isShooting = false;
  bool isMoving = true;
};
