#pragma once
// The menu's one controller. It owns the pages (main, level, dinosaur, store, settings, the
// no-cash popup and the rewards popup), answers every menu button by the button's object name
// behind a 0.7 s click gate, hides each page change behind a shutter wipe, keeps the page
// history for Back, fills in stored progress on a fresh install, picks the graphics quality,
// asks for the banner, shows the chosen dinosaur model and starts a level through the loading
// scene.
//
// Its statics outlive the menu: the game scene reads the level table and the mission lines of
// the level being started whether or not the menu ran (a `--level` start goes straight to the
// city), and a level sets ComingForLevels before it returns so the menu opens on the dinosaur
// page.

#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_field.h"
#include "engine/render/texture.h"

namespace eng {
class AudioSource;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

class MenuScript : public eng::Behaviour {
 public:
  // One level of the level table: its picture and its four mission lines (empty: no mission).
  struct Leveldata {
    eng::TextureRef lvlimage;
    std::vector<std::string> MissionData;
  };

  // ---- Scene references. ----
  eng::Ref<eng::GameObject> MyGameCam;
  eng::Ref<eng::GameObject> Pos_AtMenu;  // the camera's pose for the main page
  // The ten dinosaur stands, index = list position; the first child of each is the pose the
  // dinosaur camera takes to frame it.
  std::vector<eng::Ref<eng::GameObject>> Dinosaurs;
  eng::Ref<eng::GameObject> DinoCam;
  int DinoCount = 0;                 // the model shown
  eng::Ref<eng::ui::Image> Shuuter;  // fill 0 open, 1 closed
  eng::Ref<eng::AudioSource> MbtnSound;
  eng::Ref<eng::GameObject> Menu_Ui;
  eng::Ref<eng::GameObject> LevelSelection_Ui;
  eng::Ref<eng::GameObject> Upgrade_Ui;
  eng::Ref<eng::GameObject> Store_Ui;
  eng::Ref<eng::GameObject> Settings_Ui;
  eng::Ref<eng::GameObject> Nocash_Ui;
  eng::Ref<eng::GameObject> DailyReward_Ui;                // the rewards popup over the main page
  std::vector<eng::Ref<eng::GameObject>> lastPage_opened;  // the page history
  bool ClickWork = true;                                   // the click gate
  std::array<eng::Ref<eng::ui::Text>, 4> Missions_level;
  eng::Ref<eng::ui::Text> Levelreward_txt;
  eng::Ref<eng::ui::Image> Level_imge;

  // ---- Process-wide. ----
  static inline eng::Static<eng::Ref<MenuScript>> myScript;
  static inline eng::Static<bool> ComingForLevels{false};
  static inline eng::Static<std::string> MainGameScene{"LurvoGamePlay"};
  static inline eng::Static<int> TotalTasksInlevels{0};
  // The mission lines of the level being started; the briefing and the HUD rows read them.
  static inline eng::Static<std::array<std::string, 4>> TaskTextt;

  // The level table, entry index = level - 1; kept for the whole process.
  static std::vector<Leveldata>& MissionsInLevel();

  static void describe(eng::ClassInfo<MenuScript>& c);

  void onCreate() override;
  void onFirstFrame() override;

  void BUttonClick(eng::GameObject& button);
  void MakeButtonsWork();
  void ButtonSound();
  void tweenOnUpdateCallBack(float value);

  // Page entries.
  void OpenLevelSelection();
  void MenuIn();
  void DinoSelIn();
  void SelectLevelCIn();
  void StoreIn();

  // Level start.
  void LevelCheck();
  void TasksinLevel(int level);
  void CheckTheme();

  void DinoSelection(int index);
  void ActiveScroll();
  void DeActiveScroll();
  void DeActiveScroll2();

  // Entries that animation events and controls may name; they do nothing.
  void noEffect() {}

 private:
  struct ButtonRow {
    std::vector<std::string> names;
    void (MenuScript::*action)(eng::GameObject& button);
  };
  static const std::vector<ButtonRow>& buttonRows();

  // The actions of the dispatch table, one per row.
  void enterDinosaurPage(eng::GameObject& button);
  void openSettings(eng::GameObject& button);
  void playLevel(eng::GameObject& button);
  void back(eng::GameObject& button);
  void openStore(eng::GameObject& button);
  void chooseDinosaur(eng::GameObject& button);
  void buyDinosaur(eng::GameObject& button);
  void watchVideo(eng::GameObject& button);
  void closeNoCash(eng::GameObject& button);
  void previousLevel(eng::GameObject& button);
  void nextLevel(eng::GameObject& button);
  void previousDinosaur(eng::GameObject& button);
  void nextDinosaur(eng::GameObject& button);
  void openRewards(eng::GameObject& button);
  void closeRewards(eng::GameObject& button);

  void closingWipe();
  void openingWipe();
  void wipe(float from, float to, float delay);
  void push(eng::GameObject& page);
  void goBack();
  void startLevel();
  // The page lying under the no-cash popup, when one is shown.
  eng::GameObject* pageUnderPopup() const;
};
