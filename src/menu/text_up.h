#pragma once
// The score pop-up of a game scene: every scored hit copies a marker template at the screen
// point of the hit, showing the points ("+30"); TextUPtween on the template flies each copy off
// and removes it, or leaves it to TextUpRise. Every hit is also passed to the scene's
// HitFeedback, when it has one, for the shake and the dust that go with it.
//
// The templates live in screen-fraction coordinates: a copy is made under the template's own
// parent, with its local position at the viewport point of the hit (0..1 across the screen).

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

class Text_Up : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> MainText;
  eng::Ref<eng::GameObject> MainText2;  // the template of the score pop-up
  eng::Ref<eng::GameObject> Clone;
  eng::Ref<eng::GameObject> Clone2;  // the last marker made

  static inline eng::Static<eng::Ref<Text_Up>> myScript;

  static void describe(eng::ClassInfo<Text_Up>& c);

  void onCreate() override;
  // A marker for a hit worth `value` points at world `position`.
  void TextUpClone2(int value, eng::vec3 position);
};
