/*
 * Drives an animal by its distance to the dinosaur, measured anew each frame until it dies. Within
 * range, react turns it, steps it and picks its clip; outside, only the look factor sinks back.
 * That factor, shared by onFrame, react and turn, shapes the point looked at. Two ways lead to
 * death, a call and a touch, and both set Is_Died, which stops the frame work.
 */
#include "ambient/roam_anim1.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"

namespace {

void loopCall(eng::GameObject& animal, bool loop) {
  if (auto* call = animal.getComponent<eng::AudioSource>()) call->setLoop(loop);
}

}  // namespace

void RoamAnim1::describe(eng::ClassInfo<RoamAnim1>& c) {
  c.name("RoamAnim1")
      .call("CallDied", &RoamAnim1::CallDied)
      .field("Animal1", &RoamAnim1::Animal1)
      .field("Animal1Speed", &RoamAnim1::Animal1Speed)
      .field("Dinos", &RoamAnim1::Dinos)
      .field("DistanceBt", &RoamAnim1::DistanceBt)
      .field("SpeedToLook", &RoamAnim1::SpeedToLook)
      .field("DistanceToFind", &RoamAnim1::DistanceToFind)
      .field("TowardsDino", &RoamAnim1::TowardsDino)
      .field("Is_ToFixAngle", &RoamAnim1::Is_ToFixAngle)
      .field("Is_Died", &RoamAnim1::Is_Died)
      .field("Is_Hunt", &RoamAnim1::Is_Hunt);
}

void RoamAnim1::onFirstFrame() {
  // Replaces whatever distance was set on the object before the first frame.
  DistanceToFind = 80;
  Is_Died = false;
  loopCall(gameObject(), true);
}

void RoamAnim1::onFrame() {
  if (Is_Died) return;
  DistanceBt = glm::distance(Animal1->transform().position(), Dinos->transform().position());
  if (DistanceBt <= static_cast<float>(DistanceToFind)) {
    react();
  } else if (SpeedToLook > 0) {
    // The factor changes per frame, not per second: it sinks by 0.01 here and rises by 0.02 in
    // react, so it climbs from 0 to 2 in about 100 frames.
    SpeedToLook -= kLookStep;
  }
}

// One aware frame: turn, step, and let the look factor rise by two steps up to its top.
void RoamAnim1::react() {
  turn();
  eng::Transform& body = Animal1->transform();
  // With both look flags off the animal faces the dinosaur and steps along its backward axis,
  // which takes it away.
  const eng::vec3 heading = Is_ToFixAngle ? body.forward() : -body.forward();
  body.setPosition(body.position() + heading * (Animal1Speed * eng::time().delta()));
  if (SpeedToLook <= kLookMax) SpeedToLook += kLookStep;
  auto& clips = eng::requireComponent<eng::Animation>(*Animal1);
  if (Is_Hunt) {
    clips.crossFade("RunNew");
    // Set after this frame's step, so the hunting speed first tells on the next frame.
    Animal1Speed = kHuntSpeed;
  } else {
    clips.crossFade("WalkNew");
  }
  if (SpeedToLook <= kLookMax) SpeedToLook += kLookStep;
}

// The look factor blends the point looked at: with it at 2, k A - D is A + (A - D), straight
// away from the dinosaur.
void RoamAnim1::turn() {
  const eng::vec3 a = Animal1->transform().position();
  const eng::vec3 d = Dinos->transform().position();
  if (!TowardsDino && !Is_ToFixAngle) {
    Animal1->transform().lookAt(d);
  } else if (TowardsDino && Is_ToFixAngle) {
    transform().lookAt(SpeedToLook * a + d);
  } else {
    // With the factor at 2, an animal at x = 10 and the dinosaur at x = 4 give 20 - 4 = 16, six
    // units past the animal on the far side.
    transform().lookAt(SpeedToLook * a - d);
  }
}

void RoamAnim1::playDeath() {
  eng::requireComponent<eng::Animation>(*Animal1).play("DieNew");
  loopCall(gameObject(), false);
}

void RoamAnim1::CallDied() {
  playDeath();
  eng::requireChild(*Animal1, 1).setActive(true);
  eng::requireChild(*Animal1, 0).setActive(false);
  Is_Died = true;
}

void RoamAnim1::onContactBegin(const eng::ContactEvent& contact) {
  // The death flag keeps a second touch from starting the death clip again.
  if (Is_Died || !contact.other || !contact.other->compareTag("Dinos")) return;
  playDeath();
  Is_Died = true;
}
