#include "dino/dino_collider.h"

#include <array>
#include <string>
#include <typeinfo>
#include <utility>

#include "ambient/navi_mesh_manager.h"
#include "dino/dino_controller.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings/current_prefs.h"
#include "engine/ui/text.h"
#include "level/city_task_script.h"
#include "level/play_area.h"
#include "menu/text_up.h"
#include "state/my_gameprefs.h"

namespace {

constexpr float kBodyLifetime = 3;  // a knocked prop keeps its body this long
const eng::vec4 kTaskDoneColour{0, 1, 0, 1};

}  // namespace

void DinoCollider::describe(eng::ClassInfo<DinoCollider>& c) {
  c.name("DinoCollider");
  describeHandler(c);
  c.staticField("Count_Statue", &Count_Statue)
      .staticField("Count_Tanker", &Count_Tanker)
      .staticField("Count_Boats", &Count_Boats)
      .staticField("Count_Soldier", &Count_Soldier)
      .staticField("Is_LeveComplete", &Is_LeveComplete)
      .staticField("DamageScore", &DamageScore)
      .instance("myScript", &myScript);
}

// Derived handlers inherit the hooks, but only the dinosaur's own handler publishes itself and
// resets the shared counters.
bool DinoCollider::isDinosaurHandler() const {
  return typeid(*this) == typeid(DinoCollider);
}

void DinoCollider::onCreate() {
  if (isDinosaurHandler()) myScript = *this;
}

void DinoCollider::onFirstFrame() {
  if (!isDinosaurHandler()) return;
  // The last level's completion must not complete this one: the last level's "Nextlevel"
  // reloads the game scene without passing the menu, which would otherwise clear it.
  Is_LeveComplete = false;
  DamageScore = 0;
  Count_Statue = 0;
  Count_Tanker = 0;
  Count_Soldier = 0;
}

void DinoCollider::onContactBegin(const eng::ContactEvent& contact) {
  CollionChecker(*contact.other);
}

void DinoCollider::FromBulletHit(eng::GameObject& Obj, eng::GameObject* /*MainObj*/) {
  CollionChecker(Obj);
}

bool DinoCollider::onDebrisLayer() const {
  return gameObject().layer() == kDebrisLayer;
}

void DinoCollider::addScore(int points) {
  ScoreInGame += points;
}

void DinoCollider::popUp(int points, const eng::GameObject& obj) {
  Text_Up::myScript->TextUpClone2(points, obj.transform().position());
}

void DinoCollider::showScore() {
  Text_ScoreInGame->setText("Damage   " + std::to_string(ScoreInGame));
}

// A kill of a kind that the level targets, up to its required count, advances the HUD total and
// rewrites the kind's row. Kinds whose row is unset skip the rewrite.
void DinoCollider::targetStep(int count, RequiredCount required, MissionRow row,
                              const std::string& data, bool refreshScore) {
  CityTaskScript& task = *CityTaskScript::myScript;
  const int needed = task.*required;
  if (needed <= 0 || count > needed) return;
  task.TargetCountDone += 1;
  if (refreshScore && Text_ScoreInGame) showScore();
  const eng::Ref<eng::GameObject>& tick = task.*row;
  eng::Ref<eng::ui::Text> text;
  if (tick) text = &eng::requireComponent<eng::ui::Text>(eng::requireChild(*tick, 1));
  CheckDataObj(tick, text, count, needed, data);
}

void DinoCollider::stopMovers(eng::GameObject& obj) {
  if (auto* agent = obj.getComponent<eng::NavMeshAgent>()) {
    agent->setEnabled(false);
    eng::requireComponent<NaviMeshManager>(obj).setEnabled(false);
  }
  if (auto* animator = obj.getComponent<eng::Animator>()) animator->setEnabled(false);
}

void DinoCollider::ForceObj(float speed, eng::GameObject& obj, bool _remove, bool noY) {
  // The test sees the counters as far as the calling row has advanced them.
  if (eng::prefs().getInt(MyGameprefs::GameMode) != MyGameprefs::ArcadeMode) TargetCheck();
  obj.setTag("SecondHit");
  if (speed > 0) {
    eng::Rigidbody* body = obj.getComponent<eng::Rigidbody>();
    if (!body) body = &obj.addComponent<eng::Rigidbody>();
    if (noY) {
      eng::AxisFlags frozen = body->freezePosition();
      frozen.y = true;
      body->setFreezePosition(frozen);
    }
    body->addForce(speed * DinoController::myScript->DinoMovement, eng::ForceMode::Force);
    eng::destroy(*body, kBodyLifetime);
  } else {
    obj.setTag("Finish");
  }
  if (_remove) obj.setActive(false);
  if (Text_ScoreInGame) {
    showScore();
    eng::prefs().setInt(MyGameprefs::LevelScore, ScoreInGame);
  }
}

void DinoCollider::TargetCheck() {
  const CityTaskScript& task = *CityTaskScript::myScript;
  PlayArea::mYScript->Text_TargetCount->setText("Target   \n" +
                                                std::to_string(task.TargetCountDone) + " / " +
                                                std::to_string(task.TargetCount));
  const std::array<std::pair<int, int>, 22> reachedAndRequired{{
      {Count_Statue, task.Count_Statue},
      {Count_ElectroBox, task.Count_ElectrcBox},
      {Count_Tanker, task.Count_Tanker},
      {Count_Boats, task.Count_Boats},
      {Count_HouserTrailer, task.Count_HouseTrailer},
      {Count_Vehicles, task.Count_Vehicles},
      {Count_Streetlight, task.Count_StreetLight},
      {Count_People, task.Count_People},
      {Count_Dumpster, task.Count_Dumpster},
      {Count_Soldier, task.Count_Soldier},
      {Count_Busstation, task.Count_Busstation},
      {Count_schoolStuff, task.Count_schoolStuff},
      {Count_fan, task.Count_fan},
      {Count_OilTankers, task.Count_OilTankers},
      {ScoreInGame, task.Count_damage},
      {Count_Stag, task.Count_Stag},
      {Count_Zebra, task.Count_Zebra},
      {Count_Sheep, task.Count_Sheep},
      {Count_Prasaaurolophs, task.Count_Prasaaurolophs},
      {Count_Apatosaurus, task.Count_Apatosaurus},
      {Count_Bear, task.Count_Bear},
      {Count_Cow, task.Count_Cow},
  }};
  for (const auto& [reached, required] : reachedAndRequired) {
    if (reached < required) return;
  }
  // Never cleared here; a later pass refreezes the score as it stands then. A projectile's
  // handler keeps a score of its own, so the level's score is always the dinosaur's.
  DamageScore = myScript ? myScript->ScoreInGame : ScoreInGame;
  Is_LeveComplete = true;
}

// The first kill appends ": 1/N" to the row's label; later kills cut the label at its first ':'
// and append the new count.
void DinoCollider::CheckDataObj(const eng::Ref<eng::GameObject>& TickObk,
                                const eng::Ref<eng::ui::Text>& TextObj, int remainCount,
                                int mainCount, const std::string& /*Mdata*/) {
  if (!TickObk) return;
  if (remainCount >= mainCount) {
    TextObj->setColor(kTaskDoneColour);
    TextObj->setText("Task Completed");
    return;
  }
  std::string label = TextObj->text();
  if (remainCount != 1) label = label.substr(0, label.find(':'));
  TextObj->setText(label + ": " + std::to_string(remainCount) + "/" + std::to_string(mainCount));
}

void DinoCollider::AddSound(eng::GameObject& Obj, const eng::AudioClipPtr& aa) {
  eng::AudioSource& source = Obj.addComponent<eng::AudioSource>();
  source.setClip(aa);
  source.play();
}
