// How a hit and a hurt feel: the shake and the hold scaled to the points, the dust where the hit
// landed, the combo's bark, the roar, and the red flash, cry and danger marker when the
// dinosaur loses health.

#include <gtest/gtest.h>

#include <string>

#include "dino/dino_sound_controller.h"
#include "dino/hit_feedback.h"
#include "dino/hurt_feedback.h"
#include "dino/roar_control.h"
#include "dino_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/particle_effect.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"

namespace dino::test {
namespace {

class Feedback : public DinoScene {
 protected:
  void SetUp() override {
    DinoScene::SetUp();
    buildLevel();
    buildDino();
    eng::GameObject& holder = eng::createObject(*world, "HitFeedback");
    hits = &holder.addComponent<HitFeedback>();
    dust = &child(holder, "Dust");
    dust->addComponent<eng::ParticleEffect>();
    hits->Dust = {dust};
    bark = &dinoRoot->addComponent<DinoSoundController>();
    bark->barkSnd = &sound(eng::createObject(*world, "Bark"));
    hits->Bark = bark;
    frames(1);
  }
  eng::Camera& view() const { return *camera->getComponent<eng::Camera>(); }
  float scale() const { return eng::timeOf(*world).scale(); }

  HitFeedback* hits = nullptr;
  eng::GameObject* dust = nullptr;
  DinoSoundController* bark = nullptr;
};

struct HitCase {
  int points;
  int heldFrames;
};

// A fence (2) only puffs; a tanker (60) holds three frames; nothing holds past five.
TEST_F(Feedback, AHitShakesHoldsAndPuffsInProportionToItsPoints) {
  const HitCase cases[] = {{2, 0}, {10, 0}, {20, 1}, {60, 3}, {250, 5}};
  for (const HitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + " points");
    frames(120);  // the last shake and hold are over
    ASSERT_FLOAT_EQ(scale(), 1);
    ASSERT_EQ(view().shakeAmount(), 0);
    Text_Up::myScript->TextUpClone2(c.points, {3, 1, 20});
    EXPECT_NEAR(view().shakeAmount(), std::min(1.0f, c.points * hits->ShakePerPoint), 1e-4);
    EXPECT_EQ(dust->transform().position(), eng::vec3(3, 1, 20));
    EXPECT_TRUE(dust->activeSelf());
    int held = 0;
    while (scale() != 1 && held < 20) {
      EXPECT_FLOAT_EQ(scale(), hits->HeldScale);
      frames(1);
      ++held;
    }
    EXPECT_EQ(held, c.heldFrames);
  }
}

// The player pauses during a hold: the pause stands, and the hold lets go of the clock.
TEST_F(Feedback, APauseDuringAHoldIsNeverUndone) {
  hits->Hit(100, eng::vec3(0));
  frames(1);
  eng::timeOf(*world).setScale(0);
  frames(10);
  EXPECT_FLOAT_EQ(scale(), 0);
  EXPECT_EQ(hits->heldFrames(), 0);
  // Already paused: a hit does not slow the clock at all.
  hits->Hit(100, eng::vec3(0));
  EXPECT_FLOAT_EQ(scale(), 0);
}

TEST_F(Feedback, AComboOfQuickHitsBarksOnce) {
  eng::AudioSource& voice = *bark->barkSnd;
  for (int i = 0; i < hits->ComboHits - 1; ++i) {
    hits->Hit(3, eng::vec3(0));
    frames(30);
  }
  EXPECT_FALSE(voice.isPlaying());
  hits->Hit(3, eng::vec3(0));
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_EQ(hits->combo(), 0);
  voice.stop();
  // Hits spaced out never make one.
  for (int i = 0; i < hits->ComboHits * 2; ++i) {
    hits->Hit(3, eng::vec3(0));
    frames(static_cast<int>(hits->ComboSeconds * 60) + 10);
  }
  EXPECT_FALSE(voice.isPlaying());
}

TEST_F(Feedback, RKeyGamepadNorthAndTheButtonRoarWithARestBetween) {
  RoarControl& roar = eng::createObject(*world, "RoarBtn").addComponent<RoarControl>();
  roar._sound = bark;
  frames(1);
  key("r", true);
  frames(1);
  key("r", false);
  EXPECT_EQ(roar.roars(), 1);
  EXPECT_TRUE(bark->barkSnd->isPlaying());
  EXPECT_GT(view().shakeAmount(), 0);
  roar.Roar();  // too soon after the last
  EXPECT_EQ(roar.roars(), 1);
  seconds(roar.Rest);
  gamepadButton("y", true);
  frames(1);
  gamepadButton("y", false);
  EXPECT_EQ(roar.roars(), 2);
}

class Hurt : public Feedback {
 protected:
  void SetUp() override {
    Feedback::SetUp();
    eng::GameObject& canvas = eng::createObject(*world, "Canvas");
    eng::ui::element(canvas).placeInFractions({0, 0}, {1, 1});
    hurt = &eng::createObject(*world, "Hurt", &canvas.transform()).addComponent<HurtFeedback>();
    vignette =
        &eng::createObject(*world, "Vignette", &canvas.transform()).addComponent<eng::ui::Image>();
    hint = &eng::createObject(*world, "Hint", &canvas.transform()).addComponent<eng::ui::Image>();
    for (int i = 0; i < 8; ++i) {
      hurt->Arrows.push_back(eng::makeSolidTexture({static_cast<std::uint8_t>(i), 0, 0, 255}));
    }
    hurt->Vignette = vignette;
    hurt->Hint = hint;
    hurt->Cry = &sound(eng::createObject(*world, "Cry"));
    frames(2);
  }
  void loseHealth(float amount) { controller->MainDino_player->DinoHealth -= amount; }

  HurtFeedback* hurt = nullptr;
  eng::ui::Image* vignette = nullptr;
  eng::ui::Image* hint = nullptr;
};

TEST_F(Hurt, LosingHealthFlashesRedCriesAndFades) {
  EXPECT_FALSE(vignette->gameObject().activeSelf());
  loseHealth(25);
  frames(1);
  EXPECT_TRUE(vignette->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(vignette->alpha(), 1);
  EXPECT_TRUE(hurt->Cry->isPlaying());
  EXPECT_GT(view().shakeAmount(), 0);
  EXPECT_FALSE(hint->gameObject().activeSelf());  // nothing known to point at
  seconds(0.9f);
  EXPECT_GT(vignette->alpha(), 0);
  EXPECT_LT(vignette->alpha(), 1);
  seconds(1.0f);
  EXPECT_FALSE(vignette->gameObject().activeSelf());
  // Healing is no hurt.
  controller->MainDino_player->DinoHealth += 40;
  frames(1);
  EXPECT_FALSE(vignette->gameObject().activeSelf());
}

struct DangerCase {
  const char* where;
  eng::vec3 offset;  // from the dinosaur, in the camera's right, up and forward axes
  int arrow;         // which of the eight, counter-clockwise from pointing right
  eng::vec2 side;    // the hint's anchor moves this way from the middle
};

// A blast just noted explains the hurt; the marker sits on that side of the screen.
TEST_F(Hurt, TheMarkerPointsTowardTheBlastThatHurt) {
  const DangerCase cases[] = {
      {"ahead", {0, 0, 20}, 2, {0, 1}},
      {"to the right", {20, 0, 0}, 0, {1, 0}},
      {"behind on the left", {-15, 0, -15}, 5, {-1, -1}},
  };
  const eng::Transform& eye = camera->transform();
  for (const DangerCase& c : cases) {
    SCOPED_TRACE(c.where);
    const eng::vec3 at =
        dinoRoot->transform().position() + eye.right() * c.offset.x + eng::vec3(0, c.offset.y, 0) +
        glm::normalize(eng::vec3(eye.forward().x, 0, eye.forward().z)) * c.offset.z;
    HurtFeedback::NoteHazard(at);
    loseHealth(10);
    frames(1);
    ASSERT_TRUE(hint->gameObject().activeSelf());
    EXPECT_EQ(hint->sprite(), hurt->Arrows[static_cast<std::size_t>(c.arrow)]);
    const eng::vec2 anchor = eng::ui::element(hint->gameObject()).anchorMin() - eng::vec2(0.5f);
    if (c.side.x != 0) {
      EXPECT_GT(anchor.x * c.side.x, 0.1f);
    }
    if (c.side.y != 0) {
      EXPECT_GT(anchor.y * c.side.y, 0.1f);
    }
    seconds(2);
  }
}

}  // namespace
}  // namespace dino::test
