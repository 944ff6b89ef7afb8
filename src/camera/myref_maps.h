#pragma once
// Holds a reference to a map object for the scene; no logic.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class myrefMaps : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> RefMap;

  static void describe(eng::ClassInfo<myrefMaps>& c) {
    c.name("myrefMaps").field("RefMap", &myrefMaps::RefMap);
  }
};
