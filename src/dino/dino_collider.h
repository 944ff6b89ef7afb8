#pragma once
// The contact handler: everything the dinosaur smashes goes through its contact table. By the tag
// of the object hit it scores, counts the kill of the object's kind, knocks the object away,
// updates the HUD mission row and runs the completion test. An object handled once is retagged
// ("SecondHit", or "Finish" when not pushed), so it is scored once.
//
// The dinosaur's own handler publishes itself as `myScript`. Derived handlers (DinoObjCollider on
// scene objects, the dinosaur's projectiles) run the same table with their own instance counters
// and score; the statics are shared by all of them.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"

class CityTaskScript;

namespace eng::ui {
class Text;
}  // namespace eng::ui

class DinoCollider : public eng::Behaviour {
 public:
  // The layer of knocked-away debris; five rows also test the handler's own layer against it.
  static constexpr int kDebrisLayer = 15;

  // Shared by every handler for the life of the process.
  static inline eng::Static<eng::Ref<DinoCollider>> myScript;
  static inline eng::Static<int> Count_Statue{0};
  static inline eng::Static<int> Count_Tanker{0};
  static inline eng::Static<int> Count_Boats{0};
  static inline eng::Static<int> Count_Soldier{0};
  static inline eng::Static<bool> Is_LeveComplete{false};
  static inline eng::Static<int> DamageScore{0};  // the level score frozen by the completion test

  int Count_ElectroBox = 0;
  int Count_HouserTrailer = 0;
  int Count_Vehicles = 0;
  int Count_Streetlight = 0;
  int Count_People = 0;
  int Count_Dumpster = 0;
  int Count_Busstation = 0;
  int Count_schoolStuff = 0;
  int Count_fan = 0;
  int Count_OilTankers = 0;
  int Count_Stag = 0;
  int Count_Zebra = 0;
  int Count_Sheep = 0;
  int Count_Prasaaurolophs = 0;
  int Count_Apatosaurus = 0;
  int Count_Bear = 0;
  int Count_Cow = 0;

  int ScoreInGame = 0;
  eng::Ref<eng::ui::Text> Text_ScoreInGame;  // the HUD score; derived handlers may have none
  eng::Ref<eng::GameObject> BloodPart;
  eng::Ref<eng::GameObject> BloodClone;
  eng::Ref<eng::GameObject> Sound_Car;
  std::vector<eng::Ref<eng::GameObject>> Sound_Tree;  // at least three

  // Passed along to CheckDataObj, which does not use them.
  std::string StatueData;
  std::string TankersData;
  std::string SoldierData;
  std::string Boatsdata;

  DinoCollider() = default;
  DinoCollider(const DinoCollider&) = default;
  ~DinoCollider() override = default;

  static void describe(eng::ClassInfo<DinoCollider>& c);

  void onCreate() override;
  void onFirstFrame() override;
  void onContactBegin(const eng::ContactEvent& contact) override;

  // The contact table applied to `Obj`: every row in turn, against the tag `Obj` has by then.
  void CollionChecker(eng::GameObject& Obj);
  // Projectiles and blasts: the table on `Obj`; the hitting object is not used.
  void FromBulletHit(eng::GameObject& Obj, eng::GameObject* MainObj);
  // The knock-away: completion test (mission mode), retag, push along the dinosaur's travel,
  // optional removal, HUD score.
  void ForceObj(float speed, eng::GameObject& obj, bool _remove, bool noY);
  // Sets Is_LeveComplete once every counter has reached the level's required count.
  void TargetCheck();
  // Rewrites one HUD mission row: the count after the label, or "Task Completed" in green.
  void CheckDataObj(const eng::Ref<eng::GameObject>& TickObk,
                    const eng::Ref<eng::ui::Text>& TextObj, int remainCount, int mainCount,
                    const std::string& Mdata);
  void AddSound(eng::GameObject& Obj, const eng::AudioClipPtr& aa);
  // Writes ScoreInGame into the HUD score text ("Damage   " and the number).
  void showScore();

 protected:
  template <class T>
  static void describeHandler(eng::ClassInfo<T>& c);

 private:
  // A required count and HUD row of the mission, by kind.
  using RequiredCount = int CityTaskScript::*;
  using MissionRow = eng::Ref<eng::GameObject> CityTaskScript::*;

  // What a row needs of the handler and of the object hit, besides its tag.
  enum class When { Always, Bodiless, HandlerNotOnDebrisLayer, HandlerOnDebrisLayerAndBodiless };
  struct Row {
    const char* tag;
    When when;
    void (*steps)(DinoCollider& handler, eng::GameObject& Obj);
  };
  static const std::vector<Row>& contactTable();
  bool applies(When when, const eng::GameObject& Obj) const;

  bool isDinosaurHandler() const;
  bool onDebrisLayer() const;
  void addScore(int points);
  void popUp(int points, const eng::GameObject& obj);
  void knock(float speed, eng::GameObject& obj) { ForceObj(speed, obj, false, false); }
  void targetStep(int count, RequiredCount required, MissionRow row, const std::string& data,
                  bool refreshScore = false);
  void stopMovers(eng::GameObject& obj);

  std::string damageData;
  std::string HouseData;
  std::string DumpData;
  std::string peopleData;
  std::string ElectrcBoxdata;
  std::string BusStationData;
  std::string VehiclesData;
  std::string StreetLightdata;
  std::string SchoolData;
  std::string OilTankersData;
  std::string fanData;
  std::string stagData;
  std::string zebraData;
  std::string SheepData;
  std::string PrasaaurolophsData;
  std::string ApatosaurusData;
  std::string bearData;
  std::string CowData;
};

// The dump fields every handler kind shows. Member pointers of the base are spelt as members of
// T, since ClassInfo<T> takes T's own.
template <class T>
void DinoCollider::describeHandler(eng::ClassInfo<T>& c) {
  const auto own = [](auto DinoCollider::*member) {
    return static_cast<std::remove_reference_t<decltype(std::declval<T&>().*member)> T::*>(member);
  };
  c.call("TargetCheck", static_cast<void (T::*)()>(&DinoCollider::TargetCheck))
      .field("Count_ElectroBox", own(&DinoCollider::Count_ElectroBox))
      .field("Count_HouserTrailer", own(&DinoCollider::Count_HouserTrailer))
      .field("Count_Vehicles", own(&DinoCollider::Count_Vehicles))
      .field("Count_Streetlight", own(&DinoCollider::Count_Streetlight))
      .field("Count_People", own(&DinoCollider::Count_People))
      .field("Count_Dumpster", own(&DinoCollider::Count_Dumpster))
      .field("Count_Busstation", own(&DinoCollider::Count_Busstation))
      .field("Count_schoolStuff", own(&DinoCollider::Count_schoolStuff))
      .field("Count_fan", own(&DinoCollider::Count_fan))
      .field("Count_OilTankers", own(&DinoCollider::Count_OilTankers))
      .field("Count_Stag", own(&DinoCollider::Count_Stag))
      .field("Count_Zebra", own(&DinoCollider::Count_Zebra))
      .field("Count_Sheep", own(&DinoCollider::Count_Sheep))
      .field("Count_Prasaaurolophs", own(&DinoCollider::Count_Prasaaurolophs))
      .field("Count_Apatosaurus", own(&DinoCollider::Count_Apatosaurus))
      .field("Count_Bear", own(&DinoCollider::Count_Bear))
      .field("Count_Cow", own(&DinoCollider::Count_Cow))
      .field("ScoreInGame", own(&DinoCollider::ScoreInGame))
      .field("Text_ScoreInGame", own(&DinoCollider::Text_ScoreInGame))
      .field("BloodClone", own(&DinoCollider::BloodClone));
}
