/*
 * Connects result pages and failure popups that are already built to the behaviours that run the
 * level. The controller's play area receives the cues, popups and pages, and its timer receives
 * the text to write to. The complete and failed pages then get their own behaviours, which must
 * exist before the buttons are bound to them. Everything is passed by reference or pointer, and
 * nothing here shows a page.
 */
#include "content/level_ui/outcome_pages.h"

#include <utility>

#include "content/level_ui/level_sounds.h"
#include "content/level_ui/page_kit.h"
#include "content/sounds/city_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/text.h"
#include "level/game_timer_handler.h"
#include "level/level_fail_page.h"
#include "level/levelcompletepage.h"
#include "level/play_area.h"

namespace content {

using pages::withButton;

namespace {

// The outcome cues live with the other level sounds on the controller.
void wireSounds(eng::World& world, eng::GameObject& controller, PlayArea& area) {
  // Makes the sound object under the controller and keeps a reference to the object itself,
  // whereas Sound_Button below takes the audio source component.
  const auto cue = [&](const char* name, const eng::AudioClipPtr& clip) {
    return eng::Ref<eng::GameObject>(
        sounds::makeSoundObject(world, &controller.transform(), name, clip));
  };
  area.Sound_TimeUp = cue("Sound_TimeUp", sounds::timeUp());
  area.Sound_LevelComp = cue("Sound_LevelComp", sounds::levelComplete());
  area.Sound_LevelComp2 = cue("Sound_LevelComp2", sounds::levelCompleteFanfare());
  area.Sound_LevelFail = cue("Sound_LevelFail", sounds::levelFail());
  area.Sound_LevelFail2 = cue("Sound_LevelFail2", sounds::levelFailPage());
  // Uses the controller's click sound if it already has one, and makes it only when the lookup
  // finds nothing, which avoids a duplicate.
  eng::Transform* click = controller.transform().find("Sound_Click");
  area.Sound_Button = click ? click->gameObject().getComponent<eng::AudioSource>()
                            : sounds::makeSoundObject(world, &controller.transform(), "Sound_Click",
                                                      sounds::uiClick())
                                  .getComponent<eng::AudioSource>();
}

// Works for both page behaviours because they share these field names. Parts are chosen by
// position: 0 goes to the scale list, 1 and 2 to the list from below, 3 to the list from the
// right. A page therefore needs at least four parts, and reordering them changes how they enter.
template <class Page>
void wireEntrance(const ResultPage& page, Page& behaviour) {
  behaviour.movefrom_obj = {page.card};
  behaviour.scalefrom_obj = {page.parts[0]};
  behaviour.fromDown_obj = {page.parts[1], page.parts[2]};
  behaviour.fromRight_obj = {page.parts[3]};
}

}  // namespace

void wireOutcomePages(eng::World& world, eng::GameObject& controller, eng::ui::Text& timerText,
                      const OutcomePages& pages) {
  // Both components are dereferenced without a check, as are the page pointers below, so the
  // controller must carry them and all pages must be built before this call.
  auto& area = *controller.getComponent<PlayArea>();
  auto& timer = *controller.getComponent<GameTimerHandler>();
  const FailPopups& popups = *pages.popups;
  const ResultPage& complete = *pages.complete;
  const ResultPage& failed = *pages.failed;

  wireSounds(world, controller, area);
  area.PopUpLevelFail = popups.first;
  area.PopUpLevel2Fail = popups.second;
  area.Failmsg_txt = popups.message;
  area.LevelCompletePage = complete.root;
  area.LevelFailPage = failed.root;
  area.PausePage = pages.pause;
  timer.Obj = controller;
  timer.TimerTxt = &timerText;

  auto& completePage = complete.root->addComponent<Levelcompletepage>();
  wireEntrance(complete, completePage);
  // Only the complete page has score and coin fields to fill; the failed page needs just its
  // entrance lists.
  completePage.LevelScore = complete.levelPart;
  completePage.Coinsearned = complete.scorePart;
  completePage.RewardCoins = complete.reward;
  completePage.CoinsTxt = complete.wallet;
  auto& failedPage = failed.root->addComponent<LevelFailPage>();
  wireEntrance(failed, failedPage);

  // Buttons: each calls its page controller with its own object.
  withButton(*pages.pause, "ResumeBtn",
             [&](eng::ui::Button& b) { b.bindClick(area, &PlayArea::PauseOut); });
  withButton(*pages.pause, "RestartBtn",
             [&](eng::ui::Button& b) { b.bindClick(area, &PlayArea::RetryLevel); });
  // The first time-up popup offers a free minute, the second one a minute for a video.
  const std::pair<eng::GameObject*, const char*> extraMinute[] = {{popups.first, "ContinueFree"},
                                                                  {popups.second, "WatchVideo"}};
  // Both popups lead to the same timer method, so the free and the video offer are not told apart
  // in this binding. Closing either one goes to the play area instead.
  for (const auto& [popup, name] : extraMinute) {
    withButton(*popup, name, [&](eng::ui::Button& b) {
      b.bindClick(timer, &GameTimerHandler::watchVideoContinue);
    });
    withButton(*popup, "ClosePopupBtn",
               [&](eng::ui::Button& b) { b.bindClick(area, &PlayArea::CloseTimePop); });
  }
  // The two buttons share one handler, and the object passed with the click is what differs
  // between them. The failed page below follows the same pattern.
  for (const char* name : {"Nextlevel", "charaselect"}) {
    withButton(*complete.root, name, [&](eng::ui::Button& b) {
      b.bindClick(completePage, &Levelcompletepage::ButtonClicks);
    });
  }
  for (const char* name : {"Retrylevel", "Home"}) {
    withButton(*failed.root, name,
               [&](eng::ui::Button& b) { b.bindClick(failedPage, &LevelFailPage::ButtonClicks); });
  }
}

}  // namespace content
