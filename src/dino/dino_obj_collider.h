#pragma once
// A contact handler on a scene object other than the dinosaur: the same contact table on its own
// contacts, with its own instance counters and score. It never publishes itself and has no
// first-frame work.

#include "dino/dino_collider.h"

class DinoObjCollider : public DinoCollider {
 public:
  static void describe(eng::ClassInfo<DinoObjCollider>& c) {
    c.name("DinoObjCollider");
    describeHandler(c);
  }
};
