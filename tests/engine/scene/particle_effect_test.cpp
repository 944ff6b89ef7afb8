// Particle effects: burst timing in scaled time and the bursts handed to the renderer.

#include "engine/scene/particle_effect.h"
#include "scene_fixture.h"

namespace eng::test {
namespace {

class ParticleEffects : public SceneTest {
 protected:
  ParticleEffect& effect(float lifetime, bool playOnAwake = false) {
    ParticleLook look;
    look.lifetime = lifetime;
    return object("blast", {4, 1, 0}).addComponent<ParticleEffect>(look, playOnAwake);
  }
  // Frames of 0.1 s; returns the bursts of the last one.
  const std::vector<ParticleBurst>& run(int frames) {
    for (int i = 0; i < frames; ++i) eng::frame(world, 0.1f);
    return this->frames.back().particles;
  }
};

TEST_F(ParticleEffects, AgeAdvancesInScaledTimeAndTheBurstEndsAfterItsDuration) {
  ParticleEffect& blast = effect(1.0f);
  EXPECT_FALSE(blast.isPlaying());
  blast.play();
  EXPECT_FLOAT_EQ(blast.duration(), 1.0f);

  eng::timeOf(world).setScale(0.5f);
  ASSERT_EQ(run(4).size(), 1u);  // 0.4 s of frames, 0.2 s of scaled time
  EXPECT_NEAR(blast.age(), 0.2f, 1e-5f);
  EXPECT_NEAR(frames.back().particles[0].age, 0.2f, 1e-5f);

  eng::timeOf(world).setScale(0);  // a paused game freezes the effect
  run(5);
  EXPECT_NEAR(blast.age(), 0.2f, 1e-5f);
  EXPECT_TRUE(blast.isPlaying());

  eng::timeOf(world).setScale(1);
  run(7);  // 0.9 s
  EXPECT_TRUE(blast.isPlaying());
  EXPECT_EQ(frames.back().particles.size(), 1u);
  EXPECT_TRUE(run(1).empty());  // 1.0 s: done
  EXPECT_FALSE(blast.isPlaying());
  EXPECT_FALSE(blast.isAlive());
}

TEST_F(ParticleEffects, BurstIsThrownFromTheObjectAlongItsAxes) {
  ParticleEffect& flash = effect(1.0f);
  flash.look().direction = {0, 0, 1};
  flash.look().count = 12;
  flash.gameObject().transform().setEulerAngles({0, 90, 0});
  flash.gameObject().setLayer(4);
  flash.play();
  const ParticleBurst& burst = run(1).at(0);
  EXPECT_EQ(burst.origin, vec3(4, 1, 0));
  EXPECT_LT(glm::distance(burst.direction, vec3(1, 0, 0)), 1e-5f);
  EXPECT_EQ(burst.count, 12);
  EXPECT_EQ(burst.layer, 4);

  // Each play is a new picture.
  const std::uint32_t seed = burst.seed;
  flash.play();
  EXPECT_NE(run(1).at(0).seed, seed);
}

TEST_F(ParticleEffects, SeveralBurstsAndLoopsUntilStopped) {
  ParticleEffect& smoke = effect(0.5f);
  smoke.setBursts(3);
  smoke.setBurstInterval(0.2f);
  EXPECT_FLOAT_EQ(smoke.duration(), 0.9f);
  smoke.play();
  EXPECT_EQ(run(1).size(), 1u);  // t 0.1: burst 0
  EXPECT_EQ(run(1).size(), 2u);  // t 0.2: bursts 0 and 1
  EXPECT_EQ(run(3).size(), 2u);  // t 0.5: burst 0 is gone, 1 and 2 remain
  EXPECT_EQ(run(3).size(), 1u);  // t 0.8: only burst 2
  EXPECT_TRUE(smoke.isPlaying());
  EXPECT_TRUE(run(1).empty());  // t 0.9
  EXPECT_FALSE(smoke.isPlaying());

  smoke.setLoop(true);
  smoke.play();
  EXPECT_EQ(run(20).size(), 3u);  // a steady stream of bursts 0.2 s apart living 0.5 s
  EXPECT_TRUE(smoke.isPlaying());
  smoke.stop();
  EXPECT_FALSE(smoke.isPlaying());
  EXPECT_TRUE(smoke.isAlive());  // what was thrown finishes
  EXPECT_EQ(run(2).size(), 2u);
  EXPECT_TRUE(run(4).empty());
  EXPECT_FALSE(smoke.isAlive());

  smoke.play();
  smoke.clear();
  EXPECT_TRUE(run(1).empty());
}

TEST_F(ParticleEffects, PlayOnAwakePlaysWhenShownAndHidingClears) {
  ParticleEffect& blast = effect(1.0f, true);
  blast.gameObject().setActive(false);
  EXPECT_TRUE(run(3).empty());
  blast.gameObject().setActive(true);  // as a blast shows its effect
  EXPECT_TRUE(blast.isPlaying());
  EXPECT_EQ(run(1).size(), 1u);
  EXPECT_NEAR(blast.age(), 0.1f, 1e-5f);
  blast.gameObject().setActive(false);
  EXPECT_FALSE(blast.isPlaying());

  // A copy starts from nothing and plays when it goes live.
  ParticleEffect& prefab = effect(1.0f);
  prefab.play();
  GameObject& copy = eng::instantiate(world, prefab.gameObject());
  EXPECT_FALSE(copy.getComponent<ParticleEffect>()->isPlaying());
}

}  // namespace
}  // namespace eng::test
