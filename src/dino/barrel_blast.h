#pragma once
// An explosive prop (every "Hydrant"): when the dinosaur's contact table hits it, it blows up,
// hurts the dinosaur and, for a fifth of a second, its grown trigger box damages soldiers, tanks
// and statues and smashes every other tagged object it reaches as if the dinosaur had hit it.
// A hydrant reached that way blows up in turn.

#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/scene/mesh_renderer.h"

class BarrelBlast : public eng::Behaviour {
 public:
  // Scene references and designer values.
  eng::Ref<eng::MeshRenderer> myobj;              // intact mesh, hidden at the blast; may be unset
  eng::Ref<eng::GameObject> DestroyBlasterArrow;  // marker over the intact prop
  eng::Ref<eng::GameObject> BlastEffect;          // explosion, a child of the prop until the blast
  int DamagePercent = 50;

  BarrelBlast() = default;
  BarrelBlast(const BarrelBlast&) = default;
  ~BarrelBlast() override = default;

  static void describe(eng::ClassInfo<BarrelBlast>& c);

  // Blows the prop up (once) and schedules its removal 0.2 s later.
  virtual void MakeBlast();
  // The dinosaur takes the blast damage, unless the mission-complete page is up.
  void ShotDino();
  // Deactivates the prop, and with it the blast box.
  void diablecoll();

  void onTriggerEnter(const eng::TriggerEvent& event) override;
};
