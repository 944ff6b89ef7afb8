/*
 * Drives a jeep toward the dinosaur, stops it within 35 units and has it aim and fire from there.
 * The frame update controls the agent, while named timers run the gun: MoveTowardsObj waits for
 * the range, VehicleAim turns the gun, and VehicleShoot fires and starts the aiming again.
 * isMoving belongs to the driving half and isShooting to the gun half, and both compare against
 * the same distance.
 */
#include "opponents/jeep_controller.h"

#include <algorithm>
#include <cmath>

#include "dino/dino_collider.h"
#include "dino/dino_obj.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/nav/nav_mesh_agent.h"

namespace {

constexpr float kTopSpeed = 15;
constexpr float kMinFireDelay = 1.5f;
constexpr float kStopShort = 35;
constexpr float kFirstAim = 0.001f;
constexpr float kAimPeriod = 0.01f;
constexpr float kAimRiseLimit = 0.07f;
constexpr float kDegreesPerAimSecond = 100;
constexpr float kDegreesPerRadian = 57.29578f;

// The angle in degrees between two rotations.
float angleBetween(eng::quat a, eng::quat b) {
  // A rotation and its negated quaternion are the same turn, so the sign is dropped. The upper
  // limit keeps rounding from taking acos out of its range.
  const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
  // Angles below roughly 0.16 degrees count as zero, which lets VehicleAim finish instead of
  // chasing rounding errors.
  return d > 0.999999f ? 0 : 2 * std::acos(d) * kDegreesPerRadian;
}

}  // namespace

// The timers below find their methods by the names registered here, so a renamed entry has to
// change in both places.
void JeepController::describe(eng::ClassInfo<JeepController>& c) {
  c.name("JeepController")
      .call("MoveTowardsObj", &JeepController::MoveTowardsObj)
      .call("VehicleAim", &JeepController::VehicleAim)
      .call("VehicleShoot", &JeepController::VehicleShoot)
      .call("DisableUI", &JeepController::DisableUI)
      .field("m_ShootTarget", &JeepController::m_ShootTarget)
      .field("mg_MovetoPos", &JeepController::mg_MovetoPos)
      .field("mg_CurrentTargetObj", &JeepController::mg_CurrentTargetObj)
      .field("Vehicle_Speed", &JeepController::Vehicle_Speed)
      .field("VehicleFire_Delay", &JeepController::VehicleFire_Delay)
      .field("TyreRotation_Speed", &JeepController::TyreRotation_Speed)
      .field("mb_IsActive", &JeepController::mb_IsActive)
      .field("donePercentage", &JeepController::donePercentage)
      .field("ShootAngle", &JeepController::ShootAngle)
      .field("TimetoAim", &JeepController::TimetoAim)
      .field("Shoot_Direction", &JeepController::Shoot_Direction)
      .field("Is_TyreRot", &JeepController::Is_TyreRot)
      .field("isStoppedUpdate", &JeepController::isStoppedUpdate)
      .field("isShooting", &JeepController::isShooting)
      .field("isMoving", &JeepController::isMoving);
}

eng::NavMeshAgent* JeepController::Agent() const {
  return agent.get();
}

void JeepController::setAgent(eng::NavMeshAgent* value) {
  agent = value;
}

void JeepController::onCreate() {
  // The configured speed is capped before it is handed to the agent.
  if (Vehicle_Speed > kTopSpeed) Vehicle_Speed = kTopSpeed;
  agent = &eng::requireComponent<eng::NavMeshAgent>(gameObject());
  agent->gameObject().transform().setPosition(transform().position());
  agent->setSpeed(Vehicle_Speed);
  agent->setAutoBraking(true);
}

void JeepController::onFirstFrame() {
  // A shorter configured delay is raised to 1.5 seconds, which sets the least time between
  // finishing the aim and the shot.
  if (VehicleFire_Delay < kMinFireDelay) VehicleFire_Delay = kMinFireDelay;
  mg_MovetoPos = eng::find("Dino_OLD");
  mg_CurrentTargetObj = eng::findWithTag("Player");
  agent->setDestination(mg_MovetoPos->transform().position());
  beginChaseChecks();
  _ControllerScr = mg_CurrentTargetObj->getComponentInParent<Dino_Obj>();
}

// The jeep does not wait for the level start.
void JeepController::onFrame() {
  if (stopAtLevelComplete()) return;
  if (Is_TyreRot) spinWheels();
  // An inactive jeep stops updating its route here, but the level-complete check and the wheels
  // above still run.
  if (!mb_IsActive) return;
  // The dinosaur moves, so the destination is renewed each frame before the distance is read.
  agent->setDestination(mg_MovetoPos->transform().position());
  const float remaining = remainingDistance();
  if (!isMoving) {
    if (remaining > kStopShort) {
      isMoving = true;
      agent->setStopped(false);
      // MoveTowardsObj cancels its own timer once aiming begins. It is started again here so that
      // the gun half also notices that the target has left its range.
      beginChaseChecks();
    }
  } else if (remaining <= kStopShort) {
    isMoving = false;
    agent->setStopped(true);
  }
}

// Acts only on a change: isStoppedUpdate remembers that the agent was halted, so the halt is
// ordered once, and it is lifted only if the jeep was driving. The result is true just in the
// frame that orders the halt.
bool JeepController::stopAtLevelComplete() {
  if (DinoCollider::Is_LeveComplete && !isStoppedUpdate) {
    isStoppedUpdate = true;
    agent->setStopped(true);
    return true;
  }
  if (!DinoCollider::Is_LeveComplete && isMoving && isStoppedUpdate) {
    isStoppedUpdate = false;
    agent->setStopped(false);
  }
  return false;
}

void JeepController::spinWheels() {
  // Scaled by frame time, so the wheels turn at the same rate at any frame rate.
  const float degrees = -(eng::time().delta() * TyreRotation_Speed);
  for (const eng::Ref<eng::GameObject>& wheel : VehicleTyres) {
    wheel->transform().rotate({degrees, 0, 0}, eng::Space::Self);
  }
}

void JeepController::beginChaseChecks() {
  invokeRepeating("MoveTowardsObj", kChasePeriod, kChasePeriod);
}

void JeepController::beginAiming(float delay) {
  invokeRepeating("VehicleAim", delay, kAimPeriod);
}

// A shot already waiting still goes off when the jeep drives on.
void JeepController::MoveTowardsObj() {
  Is_TyreRot = true;
  const float remaining = remainingDistance();
  // isShooting makes each branch run once per crossing of the range, so the aiming timer is not
  // started again on every check.
  if (remaining <= kStopShort && !isShooting) {
    isShooting = true;
    Is_TyreRot = false;
    beginAiming(kFirstAim);
    cancelInvoke("MoveTowardsObj");
  } else if (isShooting && remaining > kStopShort) {
    isShooting = false;
    Is_TyreRot = true;
    beginChaseChecks();
    cancelInvoke("VehicleAim");
  }
}

// Turns the gun by at most 100 degrees per second of frame time, nearly level; the step that
// closes the angle schedules the shot.
void JeepController::VehicleAim() {
  if (!mg_CurrentTargetObj) return;
  eng::Transform& gun = Gun->transform();
  eng::vec3 toTarget = mg_CurrentTargetObj->transform().position() - gun.position();
  const float length = glm::length(toTarget);
  // A target right at the gun gives a zero vector instead of a division by zero.
  toTarget = length > 0.00001f ? toTarget / length : eng::vec3(0);
  // Limiting y on the unit vector keeps the barrel low. A target 45 degrees up gives (0.707,
  // 0.707), which becomes (0.707, 0.07), a rise of under 6 degrees.
  Shoot_Direction = {toTarget.x, std::clamp(toTarget.y, -kAimRiseLimit, kAimRiseLimit), toTarget.z};
  AimDirection = eng::lookRotation(Shoot_Direction);
  const eng::quat current = gun.rotation();
  ShootAngle = angleBetween(current, AimDirection);
  TimetoAim = ShootAngle / kDegreesPerAimSecond;
  // The share of the remaining angle to cover in this step. With 90 degrees left, TimetoAim is 0.9
  // seconds; a frame of 0.018 seconds covers 0.02 of it, or 1.8 degrees. A zero angle counts as
  // done without dividing.
  donePercentage = TimetoAim == 0 ? 1 : std::min(eng::time().delta() / TimetoAim, 1.0f);
  gun.setRotation(glm::slerp(current, AimDirection, donePercentage));
  // The exact comparison works because the share is capped at exactly 1. Aiming then pauses until
  // the shot has gone off.
  if (donePercentage == 1) {
    cancelInvoke("VehicleAim");
    invoke("VehicleShoot", VehicleFire_Delay);
    donePercentage = 0;
  }
}

void JeepController::VehicleShoot() {
  // Returning here also breaks the cycle, because the aiming that leads to the next shot is
  // restarted only at the end of this method.
  if (!mb_IsActive) return;
  eng::Transform& muzzle = Bullet_Pos->transform();
  eng::GameObject& flash = eng::instantiate(*Muzzle_Effect, muzzle.position(), muzzle.rotation());
  // Made a child of the muzzle with a zero offset and no turn of its own, so the flash follows the
  // gun as it moves.
  flash.transform().setParent(&muzzle, false);
  flash.transform().setLocalPosition(eng::vec3(0));
  flash.transform().setLocalRotation(eng::quat(1, 0, 0, 0));
  flash.setActive(true);
  beginAiming(kAimPeriod);
}

void JeepController::DisableUI() {
  obj_MapUI->setActive(false);
}

float JeepController::remainingDistance() const {
  return agent->remainingDistance();
}
