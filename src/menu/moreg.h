#pragma once
// The more-games button: opens the store page of the maker's other apps.

#include "engine/core/behaviour.h"

class moreg : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<moreg>& c);

  void Moregames();
};
