#include "forest/dino_ctrl_f.h"

#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"

namespace {

// Axis thresholds; every comparison is strict.
constexpr float kForestWalkFrom = 0.1f;
constexpr float kForestRunFrom = 0.9f;
constexpr float kForestBackFrom = -0.1f;
constexpr float kForestTurnFrom = 0.2f;

constexpr float kForestSpeed = 10;
constexpr float kForestWalkFactor = 0.75f;
constexpr float kForestRunFactor = 1.25f;
constexpr float kForestBackFactor = 0.5f;
constexpr float kForestTurnRate = 40;  // degrees per second
constexpr float kForestJumpImpulse = 3000;
constexpr float kForestJumpLock = 1;
constexpr float kForestIdleFade = 0.5f;

}  // namespace

void DinoCtrl_F::describe(eng::ClassInfo<DinoCtrl_F>& c) {
  c.name("DinoCtrl_F")
      .call("JumpUp", &DinoCtrl_F::JumpUp)
      .call("JumpFalse", &DinoCtrl_F::JumpFalse)
      .call("JumpFromButton", &DinoCtrl_F::JumpFromButton)
      .call("MakeIdle", &DinoCtrl_F::MakeIdle)
      .field("MoveDir", &DinoCtrl_F::MoveDir)
      .field("MoveSpeed", &DinoCtrl_F::MoveSpeed)
      .field("RotateSpeed", &DinoCtrl_F::RotateSpeed)
      .field("DinoMovement", &DinoCtrl_F::DinoMovement)
      .field("Is_Jump", &DinoCtrl_F::Is_Jump)
      .field("DinoCount", &DinoCtrl_F::DinoCount)
      .instance("myScript", &myScript);
}

// The stored dinosaur choice is not used in the forest.
void DinoCtrl_F::onCreate() {
  myScript = *this;
  DinoCount = 0;
  eng::requireElement(MyDino, 0, "MyDino").setActive(true);
}

void DinoCtrl_F::onFirstFrame() {
  MoveSpeed = kForestSpeed;
  Is_Jump = false;
  eng::input().setMultiTouch(true);
}

void DinoCtrl_F::onFrame() {
  const eng::Input& in = eng::input();
  const float vertical = in.virtualAxis("Vertical");
  const float horizontal = in.virtualAxis("Horizontal");
  const bool up = in.key(eng::Key::Up);
  MoveDir = transform().right() * vertical * MoveSpeed;

  // Holding the up arrow takes both steps: twice MoveDir a second, ending on the run clip.
  if (up || (vertical > kForestWalkFrom && vertical < kForestRunFrom)) {
    move(kForestWalkFactor);
    if (!Is_Jump) {
      setClipSpeed("WalkNew", 1);
      crossFade("WalkNew");
    }
  }
  if (up || vertical > kForestRunFrom) {
    move(kForestRunFactor);
    if (!Is_Jump) crossFade("RunNew");
  }
  if (in.key(eng::Key::Down) || vertical < kForestBackFrom) {
    move(kForestBackFactor);
    crossFade("WalkNew");
    setClipSpeed("WalkNew", -1);
  }
  if (in.key(eng::Key::Left) || horizontal < -kForestTurnFrom) turn(-kForestTurnRate);
  if (in.key(eng::Key::Right) || horizontal > kForestTurnFrom) turn(kForestTurnRate);
  if (in.keyDown(eng::Key::Space)) {
    JumpUp();
    Is_Jump = true;
  }
  // Space presses "Jump" too, and by now it is jumping, so this adds nothing to a space press;
  // for the gamepad and on-screen buttons it starts the same jump, which ends after 1 s.
  if (in.virtualButtonDown("Jump")) JumpFromButton();
  // A stick held on the cross-platform axes walks without a key: it is no reason to idle.
  const bool steering = vertical != 0 || horizontal != 0;
  if (!in.anyKey() && !steering) crossFade("IdleNew", kForestIdleFade);
  DinoMovement = MoveDir;
}

void DinoCtrl_F::move(float factor) {
  transform().translate(MoveDir * factor * eng::time().delta(), eng::Space::World);
}

void DinoCtrl_F::turn(float degreesPerSecond) {
  RotateSpeed = kForestTurnRate;
  transform().rotate(eng::vec3(0, degreesPerSecond * eng::time().delta(), 0), eng::Space::Self);
}

void DinoCtrl_F::JumpUp() {
  if (Is_Jump) return;
  eng::requireComponent<eng::Rigidbody>(gameObject())
      .addForce(eng::vec3(0, kForestJumpImpulse, 0), eng::ForceMode::Impulse);
  invoke("JumpFalse", kForestJumpLock);
}

void DinoCtrl_F::JumpFalse() {
  Is_Jump = false;
}

void DinoCtrl_F::JumpFromButton() {
  JumpUp();
  Is_Jump = true;
}

void DinoCtrl_F::MakeIdle() {
  crossFade("IdleNew", kForestIdleFade);
}

// Walls stand until the dinosaur touches them; a body lets them be pushed over.
void DinoCtrl_F::onContactBegin(const eng::ContactEvent& contact) {
  eng::GameObject& other = *contact.other;
  if (other.compareTag("Wall") && !other.getComponent<eng::Rigidbody>()) {
    other.addComponent<eng::Rigidbody>();
  }
}

void DinoCtrl_F::crossFade(std::string_view clip, float fade) const {
  dino::crossFadeClip(eng::requireElement(MyDino, DinoCount, "MyDino"), clip, fade);
}

void DinoCtrl_F::setClipSpeed(std::string_view clip, float speed) const {
  dino::setClipSpeed(eng::requireElement(MyDino, DinoCount, "MyDino"), clip, speed);
}
