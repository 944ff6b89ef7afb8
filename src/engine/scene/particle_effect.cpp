/*
 * Derives particle bursts from the clock instead of simulating them. Playing records a start time,
 * and every later question is answered by working out which bursts have been thrown by now and
 * which are still within their lifetime. Stopping only caps the time up to which bursts are
 * counted, so those in flight age out, while clearing drops them at once.
 */
#include "engine/scene/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/current_world.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world_handle.h"
#include "engine/scene/render_registry.h"

namespace eng {
namespace {

// A loop would otherwise throw a burst per frame or worse.
constexpr double kShortestLoopInterval = 0.01;

// The same seed, play count and burst index give the same result, so a burst looks alike from
// frame to frame.
std::uint32_t burstSeed(std::uint32_t seed, std::uint32_t play, long long burst) {
  return seed * 0x9E3779B1u ^ play * 0x85EBCA77u ^ static_cast<std::uint32_t>(burst) * 0xC2B2AE3Du;
}

}  // namespace

// Copies the settings only; a running effect's start, stop and play count are not carried over.
ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : Component(other),
      look_(other.look_),
      bursts_(other.bursts_),
      burstInterval_(other.burstInterval_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      seed_(other.seed_) {}

void ParticleEffect::onLive(bool live) {
  enlist(*this, enlisted_, &RenderRegistry::particles, live);
  if (!live) {
    clear();
  } else if (playOnAwake_) {
    play();
  }
}

double ParticleEffect::now() const {
  return eng::timeOf(world()).time();
}

double ParticleEffect::interval() const {
  if (burstInterval_ > 0) return std::max<double>(burstInterval_, kShortestLoopInterval);
  // A loop without an interval throws again as the last burst dies; otherwise 0 means all bursts
  // at once.
  return loop_ ? std::max<double>(look_.lifetime, kShortestLoopInterval) : 0.0;
}

// Index of the newest burst thrown by `time`, or -1 for none. With three bursts 0.5 s apart, 0.7 s
// gives 1, and anything from 1 s on gives 2.
long long ParticleEffect::lastBurstBy(double time) const {
  if (!started_) return -1;
  const double until = stopped_ ? std::min(time, stopTime_) : time;
  const double elapsed = until - startTime_;
  if (elapsed < 0) return -1;
  const long long lastIndex = loop_ ? std::numeric_limits<long long>::max() : bursts_ - 1;
  const double step = interval();
  if (step <= 0) return lastIndex;
  // A hair of slack so a burst due exactly now is not lost to rounding.
  return std::min(lastIndex, static_cast<long long>(std::floor(elapsed / step + 1e-9)));
}

void ParticleEffect::play() {
  started_ = true;
  stopped_ = false;
  startTime_ = now();
  ++plays_;
}

void ParticleEffect::stop() {
  // A repeated stop keeps the first stop time; moving it later would let more bursts count as
  // thrown.
  if (!started_ || stopped_) return;
  stopped_ = true;
  stopTime_ = now();
}

void ParticleEffect::clear() {
  started_ = false;
  stopped_ = false;
}

bool ParticleEffect::isAlive() const {
  const long long last = lastBurstBy(now());
  if (last < 0) return false;
  // The newest burst dies last.
  const double thrown = startTime_ + static_cast<double>(last) * interval();
  return now() - thrown < look_.lifetime;
}

bool ParticleEffect::isPlaying() const {
  if (!started_ || stopped_) return false;
  // Stays true in the gap between bursts, even when no particle is alive.
  return loop_ || lastBurstBy(now()) < bursts_ - 1 || isAlive();
}

float ParticleEffect::age() const {
  return started_ ? static_cast<float>(now() - startTime_) : 0.0f;
}

float ParticleEffect::duration() const {
  if (loop_) return 0;
  // Three bursts 0.5 s apart with a lifetime of 2 s last 1 + 2 = 3 s.
  return static_cast<float>((bursts_ - 1) * interval()) + look_.lifetime;
}

void ParticleEffect::appendBursts(std::vector<ParticleBurst>& out) const {
  const double time = now();
  const long long last = lastBurstBy(time);
  if (last < 0) return;
  const Transform& t = transform();
  const double step = interval();
  // Newest first, so the walk ends at the first expired burst and a long-running loop does not
  // revisit its whole past.
  for (long long k = last; k >= 0; --k) {
    const double age = time - (startTime_ + static_cast<double>(k) * step);
    if (age >= look_.lifetime) break;  // older bursts are gone too
    ParticleBurst& burst = out.emplace_back();
    // Read from the current transform, so bursts already in the air move and turn with the object.
    burst.origin = t.position();
    burst.seed = burstSeed(seed_, plays_, k);
    burst.count = look_.count;
    burst.age = static_cast<float>(age);
    burst.lifetime = look_.lifetime;
    burst.speed = look_.speed;
    burst.speedJitter = look_.speedJitter;
    burst.direction = t.rotation() * look_.direction;
    burst.spread = look_.spread;
    burst.gravity = look_.gravity;
    burst.startSize = look_.startSize;
    burst.endSize = look_.endSize;
    burst.startColor = look_.startColor;
    burst.endColor = look_.endColor;
    burst.layer = gameObject().layer();
  }
}

}  // namespace eng
