/*
 * Answers the dinosaur's contact with a prop that has no Rigidbody by showing sparks and playing a
 * clang, at a limited rate.
 */
#include "dino/bump_feedback.h"

#include "dino/prop_effects.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/physics/rigidbody.h"

void BumpFeedback::describe(eng::ClassInfo<BumpFeedback>& c) {
  c.name("BumpFeedback")
      .field("Sparks", &BumpFeedback::Sparks)
      .field("Clang", &BumpFeedback::Clang)
      .field("Quiet", &BumpFeedback::Quiet);
}

void BumpFeedback::onContactBegin(const eng::ContactEvent& contact) {
  if (!contact.other->compareTag("Dinos")) return;
  // Knocked loose it gives way: nothing blocks, nothing to explain.
  if (gameObject().getComponent<eng::Rigidbody>()) return;
  const double now = eng::time().time();
  // Ignored contacts do not move `lastBump_`: with Quiet at 0.5 and a bump at 10.0, one at 10.3 is
  // dropped and one at 10.5 shows.
  if (now - lastBump_ < Quiet) return;
  lastBump_ = now;
  // Counted even when neither effect is set.
  ++bumps_;
  if (eng::GameObject* sparks = Sparks.get()) {
    sparks->setActive(false);
    sparks->transform().setPosition(contact.point);
    props::showEffect(*sparks);
  }
  if (eng::AudioSource* clang = Clang.get()) clang->play();
}
