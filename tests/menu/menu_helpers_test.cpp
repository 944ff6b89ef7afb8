// The small behaviours of the menu: the sound switch, the frame-time readout, the store's
// highlight, the turntable, the delayed walk, the pulse and the more-games link.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "ads/ad_manager.h"
#include "engine/ads/store_link.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_system.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world_handle.h"
#include "engine/tween/tween_on_enable.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "menu/fps_display.h"
#include "menu/moreg.h"
#include "menu/rotate_component.h"
#include "menu/scale_obj.h"
#include "menu/sound_kem.h"
#include "menu/store_checker.h"
#include "menu/testanim.h"

namespace {

// A bare world with only the tween system installed by hand, for components tested one at a time.
// Sound_Kem::Sound is static and outlives each world, so it is reset on both sides of a test.
class MenuHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    eng::clearLog();
    // Starting from false means a later true can only have come from the switch itself.
    Sound_Kem::Sound = false;
    eng::tween::install(*world);
  }
  void TearDown() override { Sound_Kem::Sound = false; }
  void frames(int count, float dt = 1.0f / 60) {
    for (int i = 0; i < count; ++i) eng::frame(*world, dt);
  }
  // The label belongs to the world: replacing the world ends the life of the reference.
  eng::ui::Text& label(const char* name) {
    return eng::createObject(*world, name).addComponent<eng::ui::Text>();
  }

  // Built before SetUp runs. A test may assign a new world here to imitate a scene load, but the
  // tween system is then not installed in it.
  eng::WorldHandle world = eng::makeWorld();
};

TEST_F(MenuHelpers, TheSoundSwitchMutesAndAReloadTurnsItBackOn) {
  auto& sound = eng::createObject(*world, "Switch").addComponent<Sound_Kem>();
  sound.mytxt = label("SoundLabel");
  frames(1);
  EXPECT_TRUE(Sound_Kem::Sound);
  EXPECT_EQ(sound.mytxt->text(), "Sound on");
  sound.BtnClick();
  EXPECT_FALSE(Sound_Kem::Sound);
  EXPECT_EQ(sound.mytxt->text(), "Sound off");
  EXPECT_FLOAT_EQ(eng::AudioSystem::of(*world).masterVolume(), 0);

  // A scene that carries the switch is loaded again: sound comes back on.
  world = eng::makeWorld();
  // The static flag is still false from the click above, so this second switch starts from the
  // muted state.
  auto& again = eng::createObject(*world, "Switch").addComponent<Sound_Kem>();
  again.mytxt = label("SoundLabel");
  // Silenced by hand, so that the volume of 1 expected below proves the switch wrote it and is not
  // just the new world's starting value.
  eng::AudioSystem::of(*world).setMasterVolume(0);
  frames(1);
  EXPECT_TRUE(Sound_Kem::Sound);
  EXPECT_EQ(again.mytxt->text(), "Sound on");
  EXPECT_FLOAT_EQ(eng::AudioSystem::of(*world).masterVolume(), 1);
}

TEST_F(MenuHelpers, TheFrameReadoutSettlesOnASteadyRate) {
  auto& readout = eng::createObject(*world, "Fps").addComponent<FPSDisplay>();
  readout.Fpstxtt = label("FpsLabel");
  // 0.02 s is 20 ms, and 1 / 0.02 is 50 fps. The 200 frames make 4 s, time for the readout to
  // settle.
  frames(200, 0.02f);
  EXPECT_EQ(readout.Fpstxtt->text(), "20.0 ms (50 fps)");
}

// Each showing draws one of the five panels; only that one pulses, and hiding stops it.
TEST_F(MenuHelpers, TheStoreHighlightsOnePanelAtATime) {
  // A fixed seed repeats the same draws on every run, which keeps the counts at the end from
  // failing by chance.
  eng::random().seed(3);
  eng::GameObject& page = eng::createObject(*world, "Store");
  // Hidden before the checker is added and the panels are filled in, so the first showing is the
  // one in the loop below.
  page.setActive(false);
  auto& checker = page.addComponent<StoreChecker>();
  std::array<eng::GameObject*, 5> panels{};
  for (int i = 0; i < 5; ++i) {
    eng::GameObject& panel =
        eng::createObject(*world, "Panel" + std::to_string(i), &page.transform());
    auto& pulse = panel.addComponent<ScaleObj>();
    pulse._xx = pulse._yy = 1.2f;
    // Pulses start switched off, so one found enabled later was enabled by a showing.
    pulse.setEnabled(false);
    panel.addComponent<eng::tween::TweenOnEnable>(eng::tween::TweenAction::fadeTo,
                                                  eng::tween::Options().set("alpha", 0.5f), false);
    checker.Panels.emplace_back(pulse);
    panels[static_cast<std::size_t>(i)] = &panel;
  }
  std::array<int, 5> picks{};
  for (int show = 0; show < 200; ++show) {
    page.setActive(true);
    frames(1);
    const int chosen = checker.RandomANum;
    ASSERT_GE(chosen, 0);
    ASSERT_LT(chosen, 5);
    ++picks[static_cast<std::size_t>(chosen)];
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(checker.Panels[static_cast<std::size_t>(i)]->enabled(), i == chosen);
    }
    // Only shows 0, 50, 100 and 150 wait the extra 40 frames (about 0.67 s); the other shows last
    // a single frame and so also cover a page hidden before the panel's tween has joined in.
    if (show % 50 == 0) {
      frames(40);  // past 0.6 s: the panel's own tween joins in
      EXPECT_TRUE(panels[static_cast<std::size_t>(chosen)]
                      ->getComponent<eng::tween::TweenOnEnable>()
                      ->enabled());
    }
    page.setActive(false);
    EXPECT_FALSE(checker.Panels[static_cast<std::size_t>(chosen)]->enabled());
    EXPECT_FALSE(panels[static_cast<std::size_t>(chosen)]
                     ->getComponent<eng::tween::TweenOnEnable>()
                     ->enabled());
    // The pulse must leave the panel at its resting size, or the next showing would begin from a
    // stretched one.
    EXPECT_FLOAT_EQ(panels[static_cast<std::size_t>(chosen)]->transform().localScale().x, 1);
  }
  // 200 shows over five panels average 40 each; the strict bounds accept 21 to 59, enough to catch
  // a panel that is never drawn or strongly favoured.
  for (int count : picks) {
    EXPECT_GT(count, 20);
    EXPECT_LT(count, 60);
  }
  // SetUp cleared the log, so this text was written during the shows above.
  EXPECT_TRUE(eng::logContains("disable"));
}

TEST_F(MenuHelpers, TheTurntableKeepsTheAngleOfItsFirstFrame) {
  eng::GameObject& table = eng::createObject(*world, "Turntable");
  auto& spin = table.addComponent<rotateComponent>();
  spin.yy = 30;
  spin.speed = 2;
  frames(1, 0.05f);  // 30 x 2 x 0.05 = 3 degrees a frame from now on
  EXPECT_NEAR(table.transform().eulerAngles().y, 3, 1e-3f);
  // The step is fixed on the first frame: 3 + 4 x 3 = 15 degrees. Were it worked out anew from
  // each 0.01 s frame, the four would add only 0.6 degrees each and end at 5.4.
  frames(4, 0.01f);  // shorter frames turn it as far each
  EXPECT_NEAR(table.transform().eulerAngles().y, 15, 1e-3f);
}

TEST_F(MenuHelpers, TheShowcaseDinosaurStartsWalkingAfterTwoSeconds) {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addTrigger("WalkNew");
  controller->addState("IdleNew", nullptr);
  eng::GameObject& dino = eng::createObject(*world, "Dino");
  auto& animator = dino.addComponent<eng::Animator>(controller);
  dino.addComponent<Testanim>();
  // 115 frames are about 1.92 s and the ten more below reach about 2.08 s, so the two checks stand
  // on either side of the two-second mark without depending on the exact frame.
  frames(115);
  EXPECT_FALSE(animator.isTriggerSet("WalkNew"));
  frames(10);
  EXPECT_TRUE(animator.isTriggerSet("WalkNew"));
}

TEST_F(MenuHelpers, MoreGamesOpensTheMakersStorePage) {
  // With headless links the address goes to the log, where the test can read it, and no browser
  // opens.
  eng::ads::setHeadlessLinks(true);
  eng::GameObject& ads = eng::createObject(*world, "Ads");
  ads.setActive(false);
  auto& manager = ads.addComponent<AdManager>();
  manager.MoreGamesLink = "https://example.com/developer?id=stomp";
  // The link is reached through this static instance, so it is set by hand to the manager on the
  // inactive object.
  AdManager::_Instance = manager;
  auto& more = eng::createObject(*world, "More").addComponent<moreg>();
  more.Moregames();
  EXPECT_TRUE(eng::logContains("link: would open https://example.com/developer?id=stomp"));
}

}  // namespace
