// The forest contact rules. Rules are tested one after another for every contact, against the
// tag the object has at that moment: a rule that retags the object "SecondHit" hands it on, but
// the "SecondHit" rule only takes objects without a body, and every earlier rule leaves its
// object with one. Steps within a rule keep the designers' order: a step that finds something
// missing ends the contact there.

#include "forest/dino_collider_f.h"

#include <string>

#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "forest/dino_ctrl_f.h"
#include "forest/forest_task_script.h"
#include "state/my_gameprefs.h"

namespace {

using eng::GameObject;
using forest::Kind;

constexpr float kForestBodyLifetime = 3;  // a knocked object keeps its body this long
constexpr float kKnock = 50;

bool hasBody(const GameObject& obj) {
  return obj.getComponent<eng::Rigidbody>() != nullptr;
}

// The collider of one side of a contact: the one the contact names, else the object's own.
const eng::Collider& colliderOf(const eng::Ref<eng::Component>& named, const GameObject& object) {
  if (const auto* collider = dynamic_cast<const eng::Collider*>(named.get())) return *collider;
  return eng::requireComponent<eng::Collider>(object);
}

// An animal with a body of its own: scored, pushed, counted, retagged.
template <Kind kind, int points, int pushFactor>
void animal(DinoCollider_F& h, GameObject& obj, const eng::ContactEvent&) {
  h.killCount(kind) += 1;
  h.ScoreInGame += points;
  eng::requireComponent<eng::Rigidbody>(obj).addForce(
      DinoCtrl_F::myScript->DinoMovement * static_cast<float>(pushFactor), eng::ForceMode::Force);
  h.countedKill(kind);
  obj.setTag("SecondHit");
}

// A smaller dinosaur: one standing without a body is counted, then knocked over; one with a
// body is pushed like an animal. `lonePoints` is what a bodiless one scores.
template <Kind kind, int lonePoints>
void dinoChild(DinoCollider_F& h, GameObject& obj, const eng::ContactEvent& contact) {
  constexpr int kPoints = 100;
  if (hasBody(obj)) {
    animal<kind, kPoints, 30>(h, obj, contact);
    return;
  }
  h.killCount(kind) += 1;
  h.ScoreInGame += lonePoints;
  h.countedKill(kind);
  h.ForceObj(kKnock, obj);
}

void tree(DinoCollider_F& h, GameObject& obj, const eng::ContactEvent&) {
  h.killCount(Kind::Tree) += 1;
  h.ScoreInGame += 5;
  h.ForceObj(kKnock, obj);
  h.showScore();
  // The completion test already ran inside the knock.
  if (h.levelNeeds(Kind::Tree)) ForestTaskScript::myScript->TargetCountDone += 1;
  obj.setTag("SecondHit");
}

// Something already handled that lies still again: the dinosaur walks through it from now on.
void secondHit(DinoCollider_F& h, GameObject& obj, const eng::ContactEvent& contact) {
  eng::ignoreCollision(colliderOf(contact.otherCollider, obj),
                       colliderOf(contact.collider, h.gameObject()));
  h.ForceObj(kKnock, obj);
}

}  // namespace

void DinoCollider_F::describe(eng::ClassInfo<DinoCollider_F>& c) {
  c.name("DinoCollider_F")
      .call("TargetCheck", &DinoCollider_F::TargetCheck)
      .field("Count_Stag", &DinoCollider_F::Count_Stag)
      .field("Count_Zebra", &DinoCollider_F::Count_Zebra)
      .field("Count_Tree", &DinoCollider_F::Count_Tree)
      .field("Count_Sheep", &DinoCollider_F::Count_Sheep)
      .field("Count_Prasaaurolophs", &DinoCollider_F::Count_Prasaaurolophs)
      .field("Count_Ankylosaurus", &DinoCollider_F::Count_Ankylosaurus)
      .field("Count_Stegosaurus", &DinoCollider_F::Count_Stegosaurus)
      .field("Count_Apatosaurus", &DinoCollider_F::Count_Apatosaurus)
      .field("Count_Bear", &DinoCollider_F::Count_Bear)
      .field("Count_Cow", &DinoCollider_F::Count_Cow)
      .field("ScoreInGame", &DinoCollider_F::ScoreInGame)
      .field("Is_LeveComplete", &DinoCollider_F::Is_LeveComplete)
      .field("Text_ScoreInGame", &DinoCollider_F::Text_ScoreInGame)
      .instance("myScript", &myScript);
}

void DinoCollider_F::onFirstFrame() {
  myScript = *this;
}

void DinoCollider_F::onContactBegin(const eng::ContactEvent& contact) {
  ContactRules(*contact.other, contact);
}

const std::vector<DinoCollider_F::Rule>& DinoCollider_F::rules() {
  using W = When;
  static const std::vector<Rule> table{
      {"Tree", W::Bodiless, tree},
      {"Stag", W::Always, animal<Kind::Stag, 50, 50>},
      {"Zebra", W::Always, animal<Kind::Zebra, 100, 30>},
      {"Sheep", W::Always, animal<Kind::Sheep, 100, 30>},
      {"DinoChild2", W::Always, dinoChild<Kind::Prasaaurolophs, 100>},
      {"DinoChild5", W::Always, dinoChild<Kind::Ankylosaurus, 100>},
      {"DinoChild3", W::Always, dinoChild<Kind::Stegosaurus, 100>},
      {"DinoChild1", W::Always, dinoChild<Kind::Apatosaurus, 500>},
      {"Bear", W::Always, animal<Kind::Bear, 100, 30>},
      {"Cow", W::Always, animal<Kind::Cow, 100, 30>},
      {"SecondHit", W::Bodiless, secondHit},
  };
  return table;
}

void DinoCollider_F::ContactRules(GameObject& Obj, const eng::ContactEvent& contact) {
  for (const Rule& rule : rules()) {
    if (!Obj.compareTag(rule.tag)) continue;
    if (rule.when == When::Bodiless && hasBody(Obj)) continue;
    rule.steps(*this, Obj, contact);
  }
}

int& DinoCollider_F::killCount(Kind kind) {
  using Count = int DinoCollider_F::*;
  static constexpr std::array<Count, forest::kKindCount> counts{
      &DinoCollider_F::Count_Stag,           &DinoCollider_F::Count_Zebra,
      &DinoCollider_F::Count_Tree,           &DinoCollider_F::Count_Sheep,
      &DinoCollider_F::Count_Prasaaurolophs, &DinoCollider_F::Count_Ankylosaurus,
      &DinoCollider_F::Count_Stegosaurus,    &DinoCollider_F::Count_Apatosaurus,
      &DinoCollider_F::Count_Bear,           &DinoCollider_F::Count_Cow,
  };
  return this->*counts[static_cast<std::size_t>(kind)];
}

bool DinoCollider_F::levelNeeds(Kind kind) {
  const int needed = ForestTaskScript::myScript->required(kind);
  return needed > 0 && killCount(kind) <= needed;
}

void DinoCollider_F::countedKill(Kind kind) {
  if (!levelNeeds(kind)) return;
  ForestTaskScript::myScript->TargetCountDone += 1;
  showScore();
  TargetCheck();
}

// The running score also goes to the store, where the timer adds it to the total at the end.
void DinoCollider_F::showScore() {
  Text_ScoreInGame->setText(std::to_string(ScoreInGame));
  eng::prefs().setInt(MyGameprefs::LevelScore, ScoreInGame);
}

void DinoCollider_F::ForceObj(float speed, GameObject& obj) {
  eng::Rigidbody* body = obj.getComponent<eng::Rigidbody>();
  if (!body) body = &obj.addComponent<eng::Rigidbody>();
  if (eng::prefs().getInt(MyGameprefs::GameMode) != MyGameprefs::ArcadeMode) TargetCheck();
  obj.setTag("SecondHit");
  body->addForce(DinoCtrl_F::myScript->DinoMovement * speed, eng::ForceMode::Force);
  eng::destroy(*body, kForestBodyLifetime);
}

void DinoCollider_F::TargetCheck() {
  const ForestTaskScript& task = *ForestTaskScript::myScript;
  for (const Kind kind : forest::kKinds) {
    if (killCount(kind) < task.required(kind)) return;
  }
  Is_LeveComplete = true;
}
