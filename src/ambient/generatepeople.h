#pragma once
// A civilian spawner: its first 8 children are civilians, and every 10 s it looks at the next
// slot in turn; a slot whose civilian is gone (hidden) is brought back at the spawner, so each
// slot comes up once every 80 s. Only the position, the visibility and the animation trigger
// are restored.

#include "engine/core/behaviour.h"

class generatepeople : public eng::Behaviour {
 public:
  static constexpr int kSlots = 8;
  static constexpr float kFirstCheck = 2;
  static constexpr float kPeriod = 10;

  static void describe(eng::ClassInfo<generatepeople>& c);

  void onFirstFrame() override;
  void resetPeople();

  int nextSlot() const { return _count; }

 private:
  int _count = 0;
};
