#pragma once
// The forest contact handler on the dinosaur's collider. Every contact goes through its rules by
// the tag of the object hit: it scores, counts the kill of the object's kind, knocks the object
// away along the dinosaur's travel, advances the target total up to each kind's required count
// and runs the completion test. A handled object is retagged "SecondHit"; one that lies still
// again (no body) is pushed once more and stops colliding with the dinosaur, so fallen trees
// and bodies never block the way.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"
#include "forest/forest_levels.h"

namespace eng::ui {
class Text;
}

class DinoCollider_F : public eng::Behaviour {
 public:
  // Kills so far, in the kind order of the forest targets.
  int Count_Stag = 0;
  int Count_Zebra = 0;
  int Count_Tree = 0;
  int Count_Sheep = 0;
  int Count_Prasaaurolophs = 0;
  int Count_Ankylosaurus = 0;
  int Count_Stegosaurus = 0;
  int Count_Apatosaurus = 0;
  int Count_Bear = 0;
  int Count_Cow = 0;
  int ScoreInGame = 0;
  bool Is_LeveComplete = false;              // every required count has been reached
  eng::Ref<eng::ui::Text> Text_ScoreInGame;  // the HUD score, a plain number

  static inline eng::Static<eng::Ref<DinoCollider_F>> myScript;

  static void describe(eng::ClassInfo<DinoCollider_F>& c);

  void onFirstFrame() override;
  void onContactBegin(const eng::ContactEvent& contact) override;

  // Every rule in turn against the tag `Obj` has by then; `contact` names the two colliders.
  void ContactRules(eng::GameObject& Obj, const eng::ContactEvent& contact);
  // Sets Is_LeveComplete once every kill count has reached its required count.
  void TargetCheck();
  // Gives `obj` a body for 3 s, retags it "SecondHit" and pushes it along the dinosaur's travel
  // with `speed`; the completion test first, unless in arcade mode.
  void ForceObj(float speed, eng::GameObject& obj);

  int& killCount(forest::Kind kind);
  // The level hunts the kind and its kills have not gone past the required count.
  bool levelNeeds(forest::Kind kind);
  // A kill the level needs: the target total, the HUD score and the completion test.
  void countedKill(forest::Kind kind);
  // The running score, as a plain number on the HUD and in the store.
  void showScore();

 private:
  enum class When { Always, Bodiless };
  struct Rule {
    const char* tag;
    When when;
    void (*steps)(DinoCollider_F& handler, eng::GameObject& obj, const eng::ContactEvent& contact);
  };
  static const std::vector<Rule>& rules();
};
