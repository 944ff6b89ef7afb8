#pragma once
// What sets off a Hit_Rdx box in the city: the dinosaur walking into it (an explosive box blows,
// a pick-up is taken) and a hydrant's blast reaching an explosive box. It sits on the box next
// to its Hit_Rdx.

#include "engine/core/behaviour.h"
#include "engine/core/events.h"

class HitRdxTouch : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<HitRdxTouch>& c);

  void onContactBegin(const eng::ContactEvent& contact) override;
  void onTriggerEnter(const eng::TriggerEvent& event) override;
};
