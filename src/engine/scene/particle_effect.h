#pragma once
// A particle effect made of bursts: explosions, muzzle flashes, smoke. play() throws the first
// burst at once and, for several bursts or a loop, one more every burstInterval seconds. Bursts
// start at the object's current position and follow it; the renderer simulates each from its
// seed and age, so the effect keeps nothing but its start time. All times are scaled time: a
// paused game freezes its effects.
//
// isPlaying() holds from play() until every burst has been thrown and has died, or until
// stop(); after stop() the particles already thrown live out their lifetime (isAlive()).
// An effect with playOnAwake plays each time it goes live (its object shown); hiding it clears
// it. Adding a component to an active object makes it live at once, so choose playOnAwake in
// the constructor (or add the effect to an object that is still hidden).

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/frame_data.h"
#include "engine/scene/live_list.h"

namespace eng {

// How one burst looks. Direction is in the object's own axes.
struct ParticleLook {
  int count = 24;
  float lifetime = 1.0f;  // seconds each particle lives
  float speed = 6.0f;
  float speedJitter = 0.5f;  // fraction of the speed that varies per particle
  vec3 direction{0, 1, 0};
  float spread = 180.0f;  // cone half angle in degrees
  float gravity = 9.81f;
  float startSize = 0.5f;
  float endSize = 0.1f;
  vec4 startColor{1.0f, 0.8f, 0.3f, 1.0f};
  vec4 endColor{0.4f, 0.4f, 0.4f, 0.0f};
};

class ParticleEffect final : public Component {
 public:
  ParticleEffect() = default;
  explicit ParticleEffect(ParticleLook look, bool playOnAwake = true)
      : look_(look), playOnAwake_(playOnAwake) {}
  ParticleEffect(const ParticleEffect& other);  // a copy starts stopped

  ParticleLook& look() { return look_; }
  const ParticleLook& look() const { return look_; }
  // Bursts thrown per play (at least 1); ignored when looping.
  int bursts() const { return bursts_; }
  void setBursts(int bursts) { bursts_ = bursts < 1 ? 1 : bursts; }
  // Seconds between bursts; a loop with no interval repeats once per particle lifetime.
  float burstInterval() const { return burstInterval_; }
  void setBurstInterval(float seconds) { burstInterval_ = seconds < 0 ? 0 : seconds; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  std::uint32_t seed() const { return seed_; }
  void setSeed(std::uint32_t seed) { seed_ = seed; }

  // Starts over from the first burst (a playing effect restarts).
  void play();
  // Throws no more bursts; those in the air finish.
  void stop();
  // Stops and removes every particle at once.
  void clear();
  bool isPlaying() const;
  // Particles are in the air (playing or not).
  bool isAlive() const;
  // Seconds of scaled time since play(); 0 when never played.
  float age() const;
  // How long one play lasts: the last burst's start plus a particle lifetime; 0 when looping.
  float duration() const;

  // Adds this frame's live bursts, in world space.
  void appendBursts(std::vector<ParticleBurst>& out) const;

  std::string typeName() const override { return "ParticleEffect"; }

 protected:
  void onLive(bool live) override;
  void onDetach() override { enlisted_.leave(); }

 private:
  double now() const;
  double interval() const;
  // Index of the last burst thrown by `time`, or -1.
  long long lastBurstBy(double time) const;

  ParticleLook look_;
  int bursts_ = 1;
  float burstInterval_ = 0;
  bool loop_ = false;
  bool playOnAwake_ = true;
  std::uint32_t seed_ = 1;

  bool started_ = false;  // played and not cleared
  bool stopped_ = false;  // stop() since the last play()
  double startTime_ = 0;
  double stopTime_ = 0;
  std::uint32_t plays_ = 0;  // varies the seed from one play to the next
  Enlisted<ParticleEffect> enlisted_;
};

}  // namespace eng
