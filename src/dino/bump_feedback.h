#pragma once
// On a prop that stands up to the dinosaur's own body (a dumpster once wrecked, an electric box,
// an oil tanker): when the dinosaur runs into it, sparks fly where they meet and a clang sounds,
// so the player sees why the way is blocked instead of being stopped by nothing. At most once
// every half second, however long it keeps pushing.

#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace eng {
class AudioSource;
}

class BumpFeedback : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Sparks;  // a hidden particle effect under the prop
  eng::Ref<eng::AudioSource> Clang;  // on the prop or a child
  float Quiet = 0.5f;                // seconds between two bumps that show

  static void describe(eng::ClassInfo<BumpFeedback>& c);

  void onContactBegin(const eng::ContactEvent& contact) override;

  int bumps() const { return bumps_; }

 private:
  double lastBump_ = -1e9;
  int bumps_ = 0;
};
