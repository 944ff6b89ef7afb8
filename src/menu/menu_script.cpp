/*
 * Turns a tap on a menu object into a page change or a level start. BUttonClick looks the object's
 * name up in a table; a page action hides the page being left, pushes it on lastPage_opened and
 * calls the entry method that shows the next page and opens the shutter. Entry methods such as
 * DinoSelIn push nothing, so goBack can reuse them without growing the history. A level start
 * clamps and stores the level, fills the statics that outlive the menu, clears the history and
 * loads a scene. Stored defaults must be written before LevelCheck reads the progress.
 */
#include "menu/menu_script.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "dino/dino_collider.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/core/transform.h"
#include "engine/core/world_handle.h"
#include "engine/scene/scene_render_system.h"
#include "engine/settings/current_prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_table.h"
#include "menu/first_run.h"
#include "menu/level_scroll.h"
#include "menu/level_scroll2.h"
#include "menu/level_selection_page.h"
#include "menu/quality_choice.h"
#include "menu/upgarde_page.h"
#include "menu/wallet.h"
#include "state/loading_kem.h"
#include "state/my_gameprefs.h"

namespace {

// Longer than the closing wipe, so a second tap cannot act while the shutter is still closing.
constexpr float kClickGate = 0.7f;
constexpr float kWipeTime = 0.5f;
constexpr float kOpeningDelay = 0.7f;  // the shutter stays closed this long before it opens
constexpr int kEaseOutQuad = 1;
constexpr int kLinear = 21;
constexpr int kVideoBonus = 500;
// The level page's card multiplies by its own literal 300 for the same label, so the two have to
// change together.
constexpr int kCoinsPerLevel = 300;

// The match is exact and case-sensitive; a renamed scene object stops reaching its action.
bool named(const eng::GameObject& object, const std::vector<std::string>& names) {
  return std::find(names.begin(), names.end(), object.name()) != names.end();
}

// The level a start may store: the open one asked for, inside the level table.
int playableLevel(int shown, int open) {
  // Shown 7 with 5 open gives 5. With all levels done the open count is 16, and 16 against 16 is
  // cut to 15. A missing count read as 0 gives 1, so the table index level - 1 stays valid.
  return std::clamp(std::min(open, shown), 1, level::kLevelCount);
}

}  // namespace

std::vector<MenuScript::Leveldata>& MenuScript::MissionsInLevel() {
  // Built on the first call, from the level module's lines alone, so it needs no menu instance.
  // The pictures start out null, and the non-const reference lets them be filled in afterwards.
  static std::vector<Leveldata> table = [] {
    std::vector<Leveldata> levels;
    for (const level::MissionLines& lines : level::missionLines()) {
      levels.push_back({nullptr, {lines.begin(), lines.end()}});
    }
    return levels;
  }();
  return table;
}

void MenuScript::describe(eng::ClassInfo<MenuScript>& c) {
  c.name("MenuScript")
      .call("BUttonClick", &MenuScript::BUttonClick)
      .call("MakeButtonsWork", &MenuScript::MakeButtonsWork)
      .call("ButtonSound", &MenuScript::ButtonSound)
      .call("tweenOnUpdateCallBack", &MenuScript::tweenOnUpdateCallBack)
      .call("OpenLevelSelection", &MenuScript::OpenLevelSelection)
      .call("MenuIn", &MenuScript::MenuIn)
      .call("DinoSelIn", &MenuScript::DinoSelIn)
      .call("SelectLevelCIn", &MenuScript::SelectLevelCIn)
      .call("StoreIn", &MenuScript::StoreIn)
      .call("LevelCheck", &MenuScript::LevelCheck)
      .call("TasksinLevel", &MenuScript::TasksinLevel)
      .call("CheckTheme", &MenuScript::CheckTheme)
      .call("DinoSelection", &MenuScript::DinoSelection)
      .call("ActiveScroll", &MenuScript::ActiveScroll)
      .call("DeActiveScroll", &MenuScript::DeActiveScroll)
      .call("DeActiveScroll2", &MenuScript::DeActiveScroll2);
  for (const char* entry : {"SelectLevelOut", "SetIn", "StoreOut", "SelectModeIN", "SelectModeOut",
                            "SMBtnsAnimIn", "SMBtnsAnimOut", "SelectThemeIN", "SelectThemeOUT",
                            "STBtnsAnimIn", "STBtnsAnimOut", "SelectLevelIn", "SelectLevelCOut",
                            "DSBtnsAnimIn", "DSBtnsAnimOut", "DinoSelOut", "ActiveScroll2"}) {
    // These names share one empty method. To give one of them an effect, take it out of this list
    // and register it above with its own method.
    c.call(entry, &MenuScript::noEffect);
  }
  c.field("MyGameCam", &MenuScript::MyGameCam)
      .field("DinoCam", &MenuScript::DinoCam)
      .field("DinoCount", &MenuScript::DinoCount)
      .field("lastPage_opened", &MenuScript::lastPage_opened)
      .field("ClickWork", &MenuScript::ClickWork)
      .staticField("ComingForLevels", &ComingForLevels)
      .staticField("MainGameScene", &MainGameScene)
      .staticField("TotalTasksInlevels", &TotalTasksInlevels)
      .staticField("TaskTextt", &TaskTextt)
      .instance("myScript", &myScript);
}

// ---- Lifecycle. ----

void MenuScript::onCreate() {
  myScript = *this;
  menu::storeCreationDefaults(eng::prefs());
  // Without an ad manager alive the banner is skipped and the menu carries on.
  if (AdManager* ads = AdManager::_Instance.get()) ads->ShowBannerAd();
}

void MenuScript::onFirstFrame() {
  eng::SceneRenderSystem& render = eng::SceneRenderSystem::of(world());
  // The memory test only sets the starting quality, 1 or 0. The player's choice is applied after
  // it, because the reverse order would overwrite that choice.
  render.setQuality(render.graphicsMemoryMegabytes() > kHighQualityAboveMegabytes ? 1 : 0, true);
  applyQualityChoice(world());  // the player's choice on the settings page, if any
  // On a fresh install this opens level 1, so it has to come before LevelCheck, which copies the
  // open-level count.
  menu::storeFirstFrameDefaults(eng::prefs());
  openingWipe();
  LevelCheck();
  // A completion left over from the last level must not complete the next one.
  DinoCollider::Is_LeveComplete = false;
  if (ComingForLevels) OpenLevelSelection();
  // Cleared once used, since the static survives scene changes and would otherwise send a later
  // visit to the menu past the main page too.
  ComingForLevels = false;
}

// ---- Buttons. ----

const std::vector<MenuScript::ButtonRow>& MenuScript::buttonRows() {
  // A new button needs its object name here and an action with this signature. A name found in no
  // row still closes the gate and plays the sound, but does nothing more.
  static const std::vector<ButtonRow> rows = {
      {{"MenuPlay", "ls_selection"}, &MenuScript::enterDinosaurPage},
      {{"set_btn"}, &MenuScript::openSettings},
      {{"LevelPlay", "charaselect"}, &MenuScript::playLevel},
      {{"Back_btn"}, &MenuScript::back},
      {{"Store_btn"}, &MenuScript::openStore},
      {{"DinoPlay", "ls_selection"}, &MenuScript::chooseDinosaur},
      {{"DinoBuy"}, &MenuScript::buyDinosaur},
      {{"watchvideo"}, &MenuScript::watchVideo},
      {{"CloseNoCash"}, &MenuScript::closeNoCash},
      {{"prevLevel"}, &MenuScript::previousLevel},
      {{"NextLevel"}, &MenuScript::nextLevel},
      {{"PrevDino"}, &MenuScript::previousDinosaur},
      {{"NextDino"}, &MenuScript::nextDinosaur},
      {{"DailyReward_btn"}, &MenuScript::openRewards},
      {{"CloseDaily"}, &MenuScript::closeRewards},
  };
  return rows;
}

void MenuScript::BUttonClick(eng::GameObject& button) {
  // Taps during the gate are dropped, not queued. The gate is reopened through a call by name, so
  // "MakeButtonsWork" must match the method's registered name.
  if (!ClickWork) return;
  ClickWork = false;
  invoke("MakeButtonsWork", kClickGate);
  ButtonSound();
  // Every row is tested: a name in two rows runs both, in table order.
  for (const ButtonRow& row : buttonRows()) {
    if (named(button, row.names)) (this->*row.action)(button);
  }
}

void MenuScript::MakeButtonsWork() {
  ClickWork = true;
}

void MenuScript::ButtonSound() {
  MbtnSound->play();
}

// The history holds the page that was left, so Back can bring it back: "MenuPlay" sits one
// level deeper in its page than the other buttons and leaves its parent's parent.
void MenuScript::enterDinosaurPage(eng::GameObject& button) {
  closingWipe();
  eng::GameObject& left = button.name() == "MenuPlay"
                              ? eng::requireParent(eng::requireParent(button))
                              : eng::requireParent(button);
  left.setActive(false);
  push(left);
  DinoSelIn();
}

void MenuScript::openSettings(eng::GameObject& button) {
  closingWipe();
  openingWipe();
  eng::GameObject& page = eng::requireParent(button);
  page.setActive(false);
  push(page);
  Settings_Ui->setActive(true);
}

void MenuScript::playLevel(eng::GameObject& button) {
  // No opening wipe follows here, because startLevel ends in a scene load.
  closingWipe();
  eng::GameObject& page = eng::requireParent(button);
  if (button.name() == "charaselect") page.setActive(false);
  push(page);
  startLevel();
}

void MenuScript::back(eng::GameObject& button) {
  closingWipe();
  // Hides the page the button sits on; goBack then decides from the history what to show instead.
  eng::requireParent(button).setActive(false);
  goBack();
}

void MenuScript::openStore(eng::GameObject& button) {
  closingWipe();
  eng::GameObject& from = eng::requireParent(button);
  from.setActive(false);
  if (from.name() != "NoCashPop") {
    push(from);
  } else {
    // Hidden before the search below, so the page on top of the history cannot be found again and
    // pushed twice.
    if (!lastPage_opened.empty()) lastPage_opened.back()->setActive(false);
    // The popup lies over a page: that page is the one left, so Back returns to it.
    if (eng::GameObject* page = pageUnderPopup()) {
      page->setActive(false);
      push(*page);
    }
  }
  StoreIn();
}

void MenuScript::chooseDinosaur(eng::GameObject& button) {
  closingWipe();
  eng::GameObject& page = eng::requireParent(button);
  page.setActive(false);
  UpgardePage::mee->charSelect();
  push(page);
  SelectLevelCIn();
}

void MenuScript::buyDinosaur(eng::GameObject&) {
  UpgardePage::mee->checkBuy();
}

void MenuScript::watchVideo(eng::GameObject&) {
  if (AdManager* ads = AdManager::_Instance.get()) ads->ShowRewardedAd();
  menu::wallet::add(kVideoBonus);
  // Refreshed after the bonus is added, so a balance of 200 reads 700. The dinosaur page may not
  // exist yet, hence the test.
  if (UpgardePage* page = UpgardePage::mee.get()) {
    page->CoinsTxt->setText(std::to_string(menu::wallet::balance()));
  }
  menu::wallet::showBalance();
}

void MenuScript::closeNoCash(eng::GameObject&) {
  Nocash_Ui->setActive(false);
}

void MenuScript::previousLevel(eng::GameObject&) {
  // The level page publishes itself in mee when it is shown, so this relies on the page having
  // been opened.
  LevelSelectionPage::mee->PrevLevel();
}

void MenuScript::nextLevel(eng::GameObject&) {
  LevelSelectionPage::mee->NextLevel();
}

void MenuScript::previousDinosaur(eng::GameObject&) {
  UpgardePage::mee->PrevDino();
}

void MenuScript::nextDinosaur(eng::GameObject&) {
  UpgardePage::mee->NextDino();
}

void MenuScript::openRewards(eng::GameObject&) {
  DailyReward_Ui->setActive(true);
}

void MenuScript::closeRewards(eng::GameObject&) {
  DailyReward_Ui->setActive(false);
}

eng::GameObject* MenuScript::pageUnderPopup() const {
  for (const eng::Ref<eng::GameObject>& page :
       {Menu_Ui, LevelSelection_Ui, Upgrade_Ui, Store_Ui, Settings_Ui}) {
    // The first active page in the list's order wins; unset references are passed over.
    if (eng::GameObject* shown = page.get(); shown && shown->activeSelf()) return shown;
  }
  return nullptr;
}

// ---- The shutter. ----

void MenuScript::tweenOnUpdateCallBack(float value) {
  Shuuter->setFillAmount(value);
}

void MenuScript::closingWipe() {
  wipe(0, 1, 0);
}

void MenuScript::openingWipe() {
  wipe(1, 0, kOpeningDelay);
}

void MenuScript::wipe(float from, float to, float delay) {
  // The tween calls tweenOnUpdateCallBack by its registered name with each new value, so a rename
  // has to reach this string too. A closing and an opening wipe may be started together: the first
  // runs from 0 to 0.5 s, the shutter stays shut until 0.7 s, and the second ends at 1.2 s.
  eng::tween::valueTo(gameObject(), eng::tween::Options()
                                        .set("from", from)
                                        .set("to", to)
                                        .set("time", kWipeTime)
                                        .set("delay", delay)
                                        .set("onupdatetarget", gameObject())
                                        .set("onupdate", "tweenOnUpdateCallBack")
                                        .set("easetype", kEaseOutQuad));
}

// ---- Pages and the history. ----

void MenuScript::push(eng::GameObject& page) {
  lastPage_opened.emplace_back(page);
}

void MenuScript::goBack() {
  // With nothing left to go back to, Back leads home.
  if (lastPage_opened.empty()) {
    MenuIn();
    return;
  }
  // Copied, not referenced, because pop_back destroys the entry that is compared below.
  const eng::Ref<eng::GameObject> last = lastPage_opened.back();
  lastPage_opened.pop_back();
  if (last == Menu_Ui) {
    MenuIn();
  } else if (last == LevelSelection_Ui) {
    SelectLevelCIn();
  } else if (last == Upgrade_Ui) {
    DinoSelIn();
  } else if (last == Store_Ui) {
    StoreIn();
  } else if (last == Settings_Ui) {
    // Left for the store from the no-cash popup lying over it.
    openingWipe();
    Settings_Ui->setActive(true);
  }
}

void MenuScript::OpenLevelSelection() {
  closingWipe();
  Menu_Ui->setActive(false);
  push(*Menu_Ui);
  DinoSelIn();
}

void MenuScript::MenuIn() {
  eng::Transform& camera = MyGameCam->transform();
  const eng::Transform& pose = Pos_AtMenu->transform();
  // The camera is put at its final pose first, since moveFrom ends where the object stands. A pose
  // at z 5 makes it start at -5 and glide to 5 in one second.
  camera.setPositionAndRotation(pose.position(), pose.rotation());
  eng::tween::moveFrom(*MyGameCam, eng::tween::Options()
                                       .set("z", pose.position().z - 10)
                                       .set("easetype", kLinear)
                                       .set("time", 1.0f));
  openingWipe();
  Menu_Ui->setActive(true);
}

void MenuScript::DinoSelIn() {
  openingWipe();
  Upgrade_Ui->setActive(true);
}

void MenuScript::SelectLevelCIn() {
  openingWipe();
  LevelSelection_Ui->setActive(true);
}

void MenuScript::StoreIn() {
  Store_Ui->setActive(true);
  openingWipe();
}

// ---- Starting a level. ----

void MenuScript::LevelCheck() {
  // Copies the raw count, which can be 16; the card and startLevel each clamp it before using it
  // as a table index.
  LevelSelectionPage::CurrentLevel = eng::prefs().getInt(MyGameprefs::UnLckLevels1);
}

void MenuScript::startLevel() {
  const int level = playableLevel(LevelSelectionPage::CurrentLevel,
                                  eng::prefs().getInt(MyGameprefs::UnLckLevels1));
  eng::prefs().setInt(MyGameprefs::Current1Level, level);
  TasksinLevel(level);
  // The pages belong to the scene being left, so the history must not keep them.
  lastPage_opened.clear();
  CheckTheme();
}

void MenuScript::TasksinLevel(int level) {
  // Reset because the static still holds the previous start's count. Level 3 reads entry 2, and
  // with two non-empty lines the total becomes 2.
  TotalTasksInlevels = 0;
  const Leveldata& entry = MissionsInLevel().at(static_cast<std::size_t>(level - 1));
  for (std::size_t row = 0; row < 4; ++row) {
    const std::string& line = entry.MissionData.at(row);
    Missions_level[row]->setText(line);
    // Empty lines are copied as well, so no text of an earlier level stays behind in its row.
    TaskTextt[row] = line;
    if (!line.empty()) ++TotalTasksInlevels;
  }
  Levelreward_txt->setText("Level Reward <color=#FF0000FF> " +
                           std::to_string(level * kCoinsPerLevel) + "</color> coins");
}

void MenuScript::CheckTheme() {
  eng::prefs().setInt(MyGameprefs::GameTheme, 1);
  const bool city = eng::prefs().getInt(MyGameprefs::GameTheme) == 1;
  // The target scene travels in this static, so it is set before the load, which names only
  // "Loading".
  Loading_Kem::levelName = city ? MainGameScene : std::string("Forest_Final");
  eng::loadScene(world(), "Loading");
}

// ---- The dinosaur showcase. ----

void MenuScript::DinoSelection(int index) {
  DinoCount = index;
  for (std::size_t i = 0; i < Dinosaurs.size(); ++i) {
    Dinosaurs[i]->setActive(static_cast<int>(i) == index);
  }
  // The index must lie inside the list, as at() throws otherwise, and the stand needs a first
  // child to supply the pose.
  const eng::Transform& pose =
      eng::requireChild(*Dinosaurs.at(static_cast<std::size_t>(index)), 0).transform();
  eng::Transform& camera = DinoCam->transform();
  // The rotation snaps at once; only the position is tweened. The first dinosaur starts 70 units
  // off along z and glides in, while the others are reached from wherever the camera is now.
  camera.setRotation(pose.rotation());
  if (index == 0) {
    camera.setPosition(pose.position());
    eng::tween::moveFrom(*DinoCam, eng::tween::Options()
                                       .set("z", pose.position().z + 70)
                                       .set("time", 1.0f)
                                       .set("easetype", kLinear));
  } else {
    eng::tween::moveTo(*DinoCam, eng::tween::Options()
                                     .set("position", pose.position())
                                     .set("time", 1.0f)
                                     .set("easetype", kLinear));
  }
}

void MenuScript::ActiveScroll() {
  // The strip publishes itself on its first frame, so these switches may only be called after
  // that.
  LevelScroll::myScript->Is_LevelSel = true;
}

void MenuScript::DeActiveScroll() {
  LevelScroll::myScript->Is_LevelSel = false;
}

void MenuScript::DeActiveScroll2() {
  LevelScroll2::myScript->Is_LevelSel2 = false;
}
