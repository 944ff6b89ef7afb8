#include "dino/dino_controller.h"

#include <string>

#include "dino/dino_obj.h"
#include "dino/model_clips.h"
#include "dino/short_number.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/core/world_handle.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "level/game_timer_handler.h"
#include "level/play_area.h"
#include "state/my_gameprefs.h"

namespace {

// Stick thresholds; every comparison is strict, so a value on a threshold takes neither side.
constexpr float kWalkFrom = 0.1f;
constexpr float kRunFrom = 0.7f;
constexpr float kBackFrom = -0.1f;
constexpr float kTurnForward = 0.3f;
constexpr float kTurnRunning = 0.35f;
constexpr float kTurnBack = 0.1f;

constexpr float kWalkFactor = 0.9f;
constexpr float kRunFactor = 1.5f;
constexpr float kBackFactor = 0.5f;
constexpr float kDegreesPerStick = 60;
constexpr float kJumpImpulse = 3000;
constexpr float kJumpLock = 1;
constexpr float kFootStepDelay = 0.1f;
constexpr float kIdleFade = 0.5f;
// The model that keeps whatever clip it has while running.
constexpr int kNoRunClipDino = 3;

float stick(const char* axis) {
  return eng::input().stickAxis(axis);
}

// The briefing (or the help page) stands over the city until the player continues, and the
// clock waits for it: the giant waits too, as the fire button does.
bool playBegun() {
  return !PlayArea::mYScript || PlayArea::mYScript->Is_GameStarted;
}

}  // namespace

void DinoController::describe(eng::ClassInfo<DinoController>& c) {
  c.name("DinoController")
      .call("WalkForward", &DinoController::WalkForward)
      .call("RunForward", &DinoController::RunForward)
      .call("WalkBackward", &DinoController::WalkBackward)
      .call("MoveLeft", &DinoController::MoveLeft)
      .call("MoveRight", &DinoController::MoveRight)
      .call("MoveRightN", &DinoController::MoveRightN)
      .call("JumpUp", &DinoController::JumpUp)
      .call("JumpFalse", &DinoController::JumpFalse)
      .call("JumpFromButton", &DinoController::JumpFromButton)
      .call("MakeIdle", &DinoController::MakeIdle)
      .call("DieAnimation", &DinoController::DieAnimation)
      .call("FootStep", &DinoController::FootStep)
      .field("MoveDir", &DinoController::MoveDir)
      .field("MoveSpeed", &DinoController::MoveSpeed)
      .field("RotateSpeed", &DinoController::RotateSpeed)
      .field("DinoMovement", &DinoController::DinoMovement)
      .field("Is_Jump", &DinoController::Is_Jump)
      .field("DinoCount", &DinoController::DinoCount)
      .field("MainDino_player", &DinoController::MainDino_player)
      .field("IsForward", &DinoController::IsForward)
      .field("Forward_speed", &DinoController::Forward_speed)
      .field("VerticalForce", &DinoController::VerticalForce)
      .field("HorizontalForce", &DinoController::HorizontalForce)
      .instance("myScript", &myScript);
}

void DinoController::onCreate() {
  myScript = *this;
  Forward_speed = stick("Vertical");
  DinoCount = eng::prefs().getInt(MyGameprefs::SelectedDino);
  placeAtLevelStart();
}

// A stored selection or level outside the designer arrays stops the placement where it is
// needed: no model shown, or the model shown where the scene put the dinosaur.
void DinoController::placeAtLevelStart() {
  if (DinoCount < 0) eng::missing("SelectedDinoG names no model in MyDino");
  eng::GameObject& model = eng::requireElement(MyDino, DinoCount, "MyDino");
  MainDino_player = &eng::requireComponent<Dino_Obj>(model);
  model.setActive(true);

  const int level = eng::prefs().getInt(MyGameprefs::Current1Level);
  if (level < 1) eng::missing("CurrentThemeLevelC names no start point in LevelsObj");
  const eng::GameObject& startTemplate = eng::requireElement(LevelsObj, level - 1, "LevelsObj");
  eng::GameObject& start = eng::instantiate(world(), startTemplate);
  start.transform().setParent(&MyDinoPlaces->transform(), true);
  start.setActive(true);

  eng::Transform* root = model.transform().parent();
  if (!root) eng::missing("the selected model has no dinosaur root");
  root->setPosition(start.transform().position());
  root->setRotation(start.transform().rotation());
}

void DinoController::onFirstFrame() {
  MoveSpeed = 10;
  Is_Jump = false;
  eng::input().setMultiTouch(true);
  const eng::Transform& camPoint =
      eng::requireElement(MainDino_player->CamPos, 0, "CamPos").transform();
  MyCameraa->transform().setPosition(camPoint.position());
  MyCameraa->transform().setRotation(camPoint.rotation());
}

void DinoController::onFrame() {
  if (GameTimerHandler::myScript->Is_LevelFail || !playBegun()) return;
  const eng::Input& in = eng::input();
  MoveDir = transform().right() * MoveSpeed;
  VerticalForce = stick("Vertical");
  HorizontalForce = stick("Horizontal");

  if (in.key(eng::Key::Up) || (stick("Vertical") > kWalkFrom && stick("Vertical") < kRunFrom)) {
    walkStep(stick("Vertical"));
  }
  if (in.key(eng::Key::Up) || stick("Vertical") > kRunFrom) {
    Forward_speed = stick("Vertical");
    RunForward();
  }
  if (in.key(eng::Key::Down) || stick("Vertical") < kBackFrom) {
    IsForward = false;
    WalkBackward();
  }
  if (IsForward) {
    turningWhileForward();
  } else {
    turningWhileBack();
  }
  if (in.keyDown(eng::Key::Space)) {
    JumpUp();
    Is_Jump = true;
  }
  if (!in.anyKey()) crossFade("IdleNew", kIdleFade);
  // The virtual "Jump" (a gamepad's south button, an on-screen control) jumps as space does:
  // a flag without the impulse and the delayed reset would stay up for good and lock out every
  // later jump and the walk and run clips.
  if (in.virtualButtonDown("Jump")) {
    JumpUp();
    Is_Jump = true;
  }
  DinoMovement = MoveDir;
}

void DinoController::walkStep(float vertical) {
  Forward_speed = vertical;
  WalkForward();
  IsForward = true;
  // Each silent frame of walking books one more footstep; several may be pending at once.
  if (!eng::requireComponent<eng::AudioSource>(*Sound_FootStep).isPlaying()) {
    invoke("FootStep", kFootStepDelay);
  }
}

void DinoController::turningWhileForward() {
  const eng::Input& in = eng::input();
  if (in.key(eng::Key::Left) || stick("Horizontal") < -kTurnForward) {
    if (stick("Horizontal") < -kTurnRunning) RunForward();
    MoveLeft(0);
  }
  if (in.key(eng::Key::Right) || stick("Horizontal") > kTurnForward) {
    if (stick("Horizontal") > kTurnRunning) RunForward();
    MoveRight(0);
  }
}

void DinoController::turningWhileBack() {
  const eng::Input& in = eng::input();
  if (in.key(eng::Key::Left) || stick("Horizontal") < -kTurnBack) MoveRightN(0);
  if (in.key(eng::Key::Right) || stick("Horizontal") > kTurnBack) MoveRightN(0);
}

void DinoController::move(float factor) {
  transform().translate(MoveDir * factor * eng::time().delta(), eng::Space::World);
}

void DinoController::WalkForward() {
  move(kWalkFactor);
  if (!Is_Jump) crossFade("WalkNew");
}

void DinoController::RunForward() {
  move(Forward_speed * kRunFactor);
  if (!Is_Jump && DinoCount != kNoRunClipDino) crossFade("RunNew");
}

void DinoController::WalkBackward() {
  // Pulling the stick back walks forward, slower: the travel vector is not reversed.
  move(kBackFactor);
  crossFade("WalkNew");
}

// The turn rate comes from the stick alone, so the arrow keys start the step but turn by 0.
void DinoController::turnStep() {
  RotateSpeed = HorizontalForce * kDegreesPerStick;
  transform().rotate(eng::vec3(0, RotateSpeed * eng::time().delta(), 0), eng::Space::Self);
  MyHelpText->setText(dino::shortNumber(stick("Vertical")) +
                      "  :: " + dino::shortNumber(stick("Horizontal")) +
                      " ::: " + dino::shortNumber(RotateSpeed));
}

void DinoController::MoveLeft(int /*_rot*/) {
  turnStep();
}
void DinoController::MoveRight(int /*_rot*/) {
  turnStep();
}
void DinoController::MoveRightN(int /*_rot*/) {
  turnStep();
}

void DinoController::JumpUp() {
  if (Is_Jump) return;
  eng::requireComponent<eng::Rigidbody>(gameObject())
      .addForce(eng::vec3(0, kJumpImpulse, 0), eng::ForceMode::Impulse);
  invoke("JumpFalse", kJumpLock);
}

void DinoController::JumpFalse() {
  Is_Jump = false;
}

void DinoController::JumpFromButton() {
  JumpUp();
  Is_Jump = true;
}

void DinoController::MakeIdle() {
  crossFade("IdleNew", kIdleFade);
}

void DinoController::DieAnimation() {
  crossFade("RunNew");
}

void DinoController::FootStep() {
  eng::requireComponent<eng::AudioSource>(*Sound_FootStep).play();
}

// Walls stand until the dinosaur touches them; a body lets them be pushed over.
void DinoController::onContactBegin(const eng::ContactEvent& contact) {
  eng::GameObject& other = *contact.other;
  if (other.compareTag("Wall") && !other.getComponent<eng::Rigidbody>()) {
    other.addComponent<eng::Rigidbody>();
  }
}

void DinoController::crossFade(std::string_view clip, float fade) const {
  dino::crossFadeClip(eng::requireElement(MyDino, DinoCount, "MyDino"), clip, fade);
}
